#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <mutex>
#include <optional>

namespace moxsdk {

// A failure the tests ask for on every path that starts with a prefix and,
// when it names parameters, only on requests carrying those values.
struct Fault {
    QString prefix;
    // Parameter values the request must carry, compared as text.
    QJsonObject params;
    int delayMs = 0;
    // HTTP status of the answer; the body stays what it would have been.
    int httpStatus = 0;
    // The body is cut off, so it is no JSON.
    bool malformed = false;
    // The envelope carries this code and "msg", with no "data".
    std::optional<int> code;
    QString msg;
    // Lists in "data" come back empty.
    bool emptyList = false;
    // Parameter values the answer is made with in place of the request's
    // ({"offset": 0}: a service that ignores "offset").
    QJsonObject answerAs;

    // {"path", "params", "delayMs", "httpStatus", "malformed", "code", "msg", "emptyList", "answerAs"}.
    static Fault fromJson(const QJsonObject& object);
    bool changesNothing() const;
    bool appliesTo(const QString& path, const QJsonObject& requestParams) const;
};

// The fault switches, shared by the server's worker threads.
class FaultSwitches {
public:
    // Replaces the fault of the same prefix and parameters; a fault that
    // changes nothing removes it.
    void set(const Fault& fault);
    void clear();
    // Of the faults that apply to the request, the one with the longest
    // prefix (then the most parameters), if any.
    std::optional<Fault> match(const QString& path, const QJsonObject& params) const;

    // The data with every list it holds at top level (or under "items",
    // "volumes", "bookList") emptied.
    static QJsonValue emptied(const QJsonValue& data);

private:
    mutable std::mutex m_mutex;
    QList<Fault> m_faults;
};

} // namespace moxsdk
