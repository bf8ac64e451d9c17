/*
 * Holds the test faults set through the control API and picks the one that applies to each
 * request. Fault::fromJson reads a control body into a bounded fault, FaultSwitches::set replaces
 * any fault with the same prefix and params, and match picks the most specific applicable fault
 * under a mutex shared with set and clear. emptied turns a successful answer's data into an empty
 * result for faults that ask for it.
 */
#include "FaultSwitches.h"

#include <QJsonArray>

namespace moxsdk {

Fault Fault::fromJson(const QJsonObject& object)
{
    Fault fault;
    fault.prefix = object.value(QStringLiteral("path")).toString();
    // Compared as text, so 3 and "3" name the same fault.
    const QJsonObject params = object.value(QStringLiteral("params")).toObject();
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        fault.params.insert(it.key(), it.value().toVariant().toString());
    // The delay is held to 0..60000 ms; a missing or non-numeric value reads as 0.
    fault.delayMs = qBound(0, object.value(QStringLiteral("delayMs")).toInt(), 60000);
    fault.httpStatus = object.value(QStringLiteral("httpStatus")).toInt();
    // Statuses outside 100..599, a missing one included, leave the status unset so 200 is sent.
    if (fault.httpStatus < 100 || fault.httpStatus > 599)
        fault.httpStatus = 0;
    fault.malformed = object.value(QStringLiteral("malformed")).toBool();
    const QJsonValue code = object.value(QStringLiteral("code"));
    // Only a numeric non-zero code overrides answers; 0 or a string sets none.
    if (code.isDouble() && code.toInt() != 0)
        fault.code = code.toInt();
    fault.msg = object.value(QStringLiteral("msg")).toString();
    fault.emptyList = object.value(QStringLiteral("emptyList")).toBool();
    const QJsonObject answerAs = object.value(QStringLiteral("answerAs")).toObject();
    for (auto it = answerAs.constBegin(); it != answerAs.constEnd(); ++it)
        fault.answerAs.insert(it.key(), it.value().toVariant().toString());
    return fault;
}

bool Fault::changesNothing() const
{
    // A fault with nothing to do acts as a removal: set() deletes the old fault and does not add
    // this one.
    return delayMs == 0 && httpStatus == 0 && !malformed && !code && !emptyList && answerAs.isEmpty();
}

bool Fault::appliesTo(const QString& path, const QJsonObject& requestParams) const
{
    // The path is a plain prefix, not a pattern: "/union" matches every path under it.
    if (!path.startsWith(prefix))
        return false;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
        // Each fault param must be present in the request with the same text; extra request params
        // are ignored.
        if (!requestParams.contains(it.key()) || requestParams.value(it.key()).toVariant().toString() != it.value().toString())
            return false;
    }
    return true;
}

void FaultSwitches::set(const Fault& fault)
{
    std::lock_guard lock(m_mutex);
    m_faults.removeIf(
        [&](const Fault& existing) { return existing.prefix == fault.prefix && existing.params == fault.params; });
    if (!fault.changesNothing())
        m_faults.append(fault);
}

void FaultSwitches::clear()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

std::optional<Fault> FaultSwitches::match(const QString& path, const QJsonObject& params) const
{
    std::lock_guard lock(m_mutex);
    std::optional<Fault> best;
    for (const Fault& fault : m_faults) {
        if (!fault.appliesTo(path, params))
            continue;
        // A longer prefix wins, then more params on equal prefixes; on a full tie the fault set
        // earliest stays.
        if (!best || fault.prefix.size() > best->prefix.size()
            || (fault.prefix.size() == best->prefix.size() && fault.params.size() > best->params.size()))
            best = fault;
    }
    return best;
}

QJsonValue FaultSwitches::emptied(const QJsonValue& data)
{
    if (data.isArray())
        return QJsonArray();
    if (!data.isObject())
        return data;
    QJsonObject object = data.toObject();
    // Only these three list keys are emptied; other arrays in the object are kept.
    for (const QString& key : { QStringLiteral("items"), QStringLiteral("volumes"), QStringLiteral("bookList") }) {
        if (object.value(key).isArray())
            object.insert(key, QJsonArray());
    }
    // total and hasMore change only when present, so no new keys appear.
    if (object.contains(QStringLiteral("total")))
        object.insert(QStringLiteral("total"), 0);
    if (object.contains(QStringLiteral("hasMore")))
        object.insert(QStringLiteral("hasMore"), false);
    return object;
}

} // namespace moxsdk
