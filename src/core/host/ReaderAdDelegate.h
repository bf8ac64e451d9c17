#pragma once

// The host's advertisement delegate. Its messages are all optional; the
// screens that place advertisements add them.
class ReaderAdDelegate {
public:
    virtual ~ReaderAdDelegate() = default;
};
