#pragma once

// The host's screen lifecycle delegate. Its messages are all optional; the
// base screen adds them.
class ReaderLifecycleDelegate {
public:
    virtual ~ReaderLifecycleDelegate() = default;
};
