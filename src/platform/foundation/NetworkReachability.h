#pragma once

#include <functional>

namespace moxsdk {

// Whether the device is on a mobile (cellular) connection, read from the
// system's network information where a backend loads. Unknown, as on
// systems without a backend, counts as not cellular. Main thread only.
class NetworkReachability {
public:
    using Reader = std::function<bool()>;

    NetworkReachability() = delete;

    static bool isCellular();
    // Replaces the system reading (tests); an empty reader restores it.
    static void setReader(Reader reader);

private:
    static bool systemIsCellular();
};

} // namespace moxsdk
