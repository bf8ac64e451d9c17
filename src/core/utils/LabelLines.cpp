/*
 * Builds "read more" label text. Lines are measured with TextLines in the introduction style, the
 * last shown line is shortened by a grapheme count, and the label gets the rejoined text with a
 * smaller grey tail.
 */
#include "ReaderMoxSDK/core/utils/LabelLines.h"

#include "ReaderMoxSDK/core/utils/ChapterText.h"
#include "ReaderMoxSDK/core/utils/StyledText.h"

#include "ReaderMoxSDK/platform/ui/PlatformUI.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"
#include "ReaderMoxSDK/platform/ui/views/TextLines.h"

#include <QTextBoundaryFinder>

namespace moxsdk {

namespace {

// A text needs more lines than this before it is cut and the label takes taps.
constexpr int kShortestCut = 3;
// Room made on the last shown line for "..." and "查看更多".
constexpr qsizetype kTailRoom = 8;

QFont systemFont(int pixelSize)
{
    QFont font(PlatformUI::fontFamily());
    font.setPixelSize(pixelSize);
    return font;
}

AttributedString introductionStyle(const QString& text)
{
    return attributedString(text, systemFont(16), QColor(86, 86, 86), 8, 0);
}

// Counts grapheme boundaries after the start, which gives the number of user-perceived characters
// and matches subscript's indexing.
qsizetype characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace

QStringList getLinesArrayOfLabelRows(const QString& text, qreal width)
{
    return TextLines(introductionStyle(text), width).texts();
}

void setReadMore(AttributedLabel* label, qreal width)
{
    if (!label)
        return;
    const QStringList lines = getLinesArrayOfLabelRows(label->text(), width);
    // At 3 lines or fewer the label keeps its text and lets taps pass through to what lies
    // beneath.
    if (lines.size() <= kShortestCut) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        return;
    }
    label->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // A numberOfLines of 0 or less keeps every line, so only the ellipsis and the tail are added.
    QStringList shown = lines.mid(0, label->numberOfLines() > 0 ? label->numberOfLines() : lines.size());
    QString last = shown.last();
    last.remove(u'\r');
    last.remove(u'\n');
    const qsizetype count = characterCount(last);
    // A 20-character last line keeps its first 12 characters; a line of 8 or fewer stays whole
    // before "..." is added.
    if (count > kTailRoom)
        last = subscript(last, 0, count - kTailRoom);
    shown.last() = last + QStringLiteral("...");

    AttributedString text = introductionStyle(shown.join(QString()));
    // The tail is appended in 13-pixel grey after the restyled text, so the label's earlier
    // attributes are replaced by the introduction style.
    text.append(QStringLiteral("查看更多"), systemFont(13), QColor(151, 151, 151));
    label->setAttributedText(text);
}

} // namespace moxsdk
