#pragma once

#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"

#include <QTextLayout>

namespace moxsdk {

// A laid-out text shared by the lines made from it.
struct QtLaidOutText {
    AttributedText source;
    QTextLayout layout;
};

// Layout on QTextLayout, drawing with QPainter. Both are safe on worker
// threads once the font database has been touched on the main thread, which
// the constructor does.
class QtTextBackend final : public TextLayoutBackend {
public:
    enum class Mode { wrapped, singleLine, justified };

    QtTextBackend();

    std::vector<std::unique_ptr<TextLine>> breakLines(const AttributedText& text, qreal width) const override;
    std::unique_ptr<TextLine> makeLine(const AttributedText& text) const override;

    static std::shared_ptr<const QtLaidOutText> layOut(const AttributedText& text, Mode mode, qreal width);
};

} // namespace moxsdk
