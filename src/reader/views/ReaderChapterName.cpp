/*
 * Lays out the chapter-name pill: a self-filling rounded plate covering the whole widget, and a
 * centred label inset on both sides. The preferred width follows the label's text, and the height
 * stays fixed.
 */
#include "ReaderMoxSDK/reader/views/ReaderChapterName.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/ViewLayer.h"

#include <QLabel>

namespace moxsdk {

namespace {

constexpr int kHorizontalPadding = 12;
constexpr int kHeight = 30;

} // namespace

ReaderChapterName::ReaderChapterName(QWidget* parent)
    : QWidget(parent)
    , m_bgView(new QWidget(this))
    , m_lbChapterTitle(new QLabel(m_bgView))
{
    m_bgView->setAutoFillBackground(true);
    ViewLayer::setCornerRadius(m_bgView, 3);
    m_lbChapterTitle->setFont(systemFont(13));
    m_lbChapterTitle->setAlignment(Qt::AlignCenter);
}

QSize ReaderChapterName::sizeHint() const
{
    // Example: a label hinting 100 wide gives a hint of 124 by 30.
    return QSize(m_lbChapterTitle->sizeHint().width() + 2 * kHorizontalPadding, kHeight);
}

void ReaderChapterName::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_bgView->setGeometry(rect());
    // The 12-point inset on each side matches the padding sizeHint adds, so the text fits the
    // hinted width.
    m_lbChapterTitle->setGeometry(rect().adjusted(kHorizontalPadding, 0, -kHorizontalPadding, 0));
}

} // namespace moxsdk
