#pragma once

#include "ReaderMoxSDK/platform/text/AttributedText.h"
#include "ReaderMoxSDK/platform/text/TextLine.h"

#include <memory>
#include <vector>

namespace moxsdk {

// The text layout the engine stands on. Implementations are immutable and
// usable from any thread.
class TextLayoutBackend {
public:
    virtual ~TextLayoutBackend() = default;

    // Breaks the text into lines no wider than `width`, in an unbounded height.
    virtual std::vector<std::unique_ptr<TextLine>> breakLines(const AttributedText& text, qreal width) const = 0;
    // The whole text as one line (up to its first forced break), for drawing.
    virtual std::unique_ptr<TextLine> makeLine(const AttributedText& text) const = 0;

    // The real-font backend. The first call prepares the font database and
    // must happen on the main thread.
    static std::shared_ptr<const TextLayoutBackend> standard();
};

} // namespace moxsdk
