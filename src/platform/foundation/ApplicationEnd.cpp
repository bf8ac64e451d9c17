#include "ReaderMoxSDK/platform/foundation/ApplicationEnd.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

#include <utility>

namespace moxsdk {

namespace {

struct Pending {
    QList<QPointer<QObject>> objects;
    bool routineAdded = false;
};

Pending& pending()
{
    static Pending shared;
    return shared;
}

// Runs among the application object's post routines, before it clears itself.
void deletePending()
{
    const QList<QPointer<QObject>> objects = std::exchange(pending().objects, {});
    pending().routineAdded = false;
    for (const QPointer<QObject>& object : objects)
        delete object.data();
}

} // namespace

void deleteBeforeApplicationEnds(QObject* object)
{
    if (!object)
        return;
    // Those deleted meanwhile need no place in the list.
    pending().objects.removeIf([](const QPointer<QObject>& held) { return held.isNull(); });
    pending().objects.append(object);
    // Once per application object: the routines run, and are forgotten, as it goes.
    if (!pending().routineAdded) {
        qAddPostRoutine(&deletePending);
        pending().routineAdded = true;
    }
}

} // namespace moxsdk
