/*
 * Builds the engine's default text style and hands out its attributes. attributes() shares the
 * paragraph style object, while detached() gives a copy whose spacing changes leave the original
 * alone.
 */
#include "ReaderMoxSDK/pxreader/QHParagraphStyle.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"

namespace moxsdk {

QHParagraphStyle::QHParagraphStyle()
    : style(std::make_shared<ParagraphStyle>())
    , font(systemFont(16))
{
    style->firstLineHeadIndent = 0;
    style->minimumLineHeight = 0;
    style->lineSpacing = 5;
    style->paragraphSpacing = 10;
    style->alignment = ParagraphStyle::Alignment::justified;
    style->lineBreakMode = ParagraphStyle::LineBreakMode::byWordWrapping;
    style->baseWritingDirection = ParagraphStyle::WritingDirection::natural;
}

TextAttributes QHParagraphStyle::attributes() const
{
    return { font, style, textColor };
}

QHParagraphStyle QHParagraphStyle::detached() const
{
    QHParagraphStyle copy = *this;
    // The plain copy above still points at the same ParagraphStyle; only this fresh copy of its
    // values separates the two.
    copy.style = std::make_shared<ParagraphStyle>(*style);
    return copy;
}

} // namespace moxsdk
