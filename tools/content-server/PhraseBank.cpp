/*
 * Loads the nine phrase lists from one JSON file and reports whether every list has at least one
 * entry.
 */
#include "PhraseBank.h"

#include "JsonFile.h"

#include <QJsonArray>

namespace moxsdk {

namespace {

QStringList textList(const QJsonObject& object, const char* key)
{
    QStringList list;
    for (const QJsonValue& value : object.value(QLatin1String(key)).toArray()) {
        // Non-string and empty-string items are skipped, so a list holding only such items counts
        // as empty.
        if (value.isString() && !value.toString().isEmpty())
            list.append(value.toString());
    }
    return list;
}

} // namespace

PhraseBank PhraseBank::fromFile(const QString& path)
{
    const QJsonObject object = JsonFile::readObject(path);
    // A missing file or missing key yields an empty list for that field. The brace order must
    // match the struct's member order, since the members are filled by position.
    return { textList(object, "heroes"),      textList(object, "companions"), textList(object, "places"),
             textList(object, "times"),       textList(object, "titleWords"), textList(object, "volumeWords"),
             textList(object, "narration"),   textList(object, "dialogue"),   textList(object, "speechVerbs") };
}

bool PhraseBank::isUsable() const
{
    for (const QStringList* list : { &heroes, &companions, &places, &times, &titleWords, &volumeWords, &narration,
                                     &dialogue, &speechVerbs }) {
        if (list->isEmpty())
            return false;
    }
    return true;
}

} // namespace moxsdk
