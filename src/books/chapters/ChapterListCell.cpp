/*
 * A table cell that shows one chapter's name in a single label, coloured by whether it is the
 * chapter being read, with a thin grey separator painted under it.
 */
#include "ReaderMoxSDK/books/chapters/ChapterListCell.h"

#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace moxsdk {

namespace {

constexpr int kMargin = 20;

} // namespace

ChapterListCell::ChapterListCell(QWidget* parent)
    : TableViewCell(parent)
    , m_lbChapterName(new QLabel(contentView()))
{
    auto* layout = new QHBoxLayout(contentView());
    // No vertical margins, so the label fills the row height the table sets; the same kMargin is
    // where the separator starts.
    layout->setContentsMargins(kMargin, 0, kMargin, 0);
    m_lbChapterName->setFont(systemFont(15));
    layout->addWidget(m_lbChapterName);
}

void ChapterListCell::setChapterlist(const ChapterList& chapterlist, bool isCurrent)
{
    m_chapterlist = chapterlist;
    m_lbChapterName->setText(chapterlist.chapterName);
    QPalette palette = m_lbChapterName->palette();
    palette.setColor(QPalette::WindowText, isCurrent ? kColorTheme : kColor4A);
    m_lbChapterName->setPalette(palette);
}

void ChapterListCell::paintEvent(QPaintEvent* event)
{
    TableViewCell::paintEvent(event);
    QPainter painter(this);
    // Drawn after the base paint so it sits on top: a half-pixel line on the bottom edge, from the
    // text's left margin to the right edge.
    painter.fillRect(QRectF(kMargin, height() - 0.5, width() - kMargin, 0.5), QColor(0xe5, 0xe5, 0xe5));
}

} // namespace moxsdk
