#pragma once

class QObject;

namespace moxsdk {

// Deletes the object as the application object goes, while Qt still delivers
// events. For shared objects that run a thread of their own, such as a
// network manager: one that outlives that moment (a leaked singleton, or a
// child of the application object, deleted after it has cleared itself) may
// have its thread deliver an event into the application being destroyed, a
// crash at exit. Also the fallback for an object given to deleteLater(),
// whose deletion never comes once the main loop has ended; one deleted
// before is skipped. Main thread only.
void deleteBeforeApplicationEnds(QObject* object);

} // namespace moxsdk
