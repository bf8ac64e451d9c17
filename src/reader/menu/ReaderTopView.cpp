/*
 * Draws the menu's top bar with a back button and a detail button, and recolours and lays them out
 * for the reader's theme. Each button carries a tag that btnDidClicked switches on: back is handed
 * to executeBackAction and detail opens a route for the current book. changeBgColor tints whatever
 * images the buttons already hold, and paintEvent draws a thin separator along the bottom edge.
 */
#include "ReaderMoxSDK/reader/menu/ReaderTopView.h"

#include "ReaderMoxSDK/reader/menu/ReaderChromePalette.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"

#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/utils/ImageWithColor.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QPainter>

namespace moxsdk {

namespace {

constexpr int kButtonSize = 44;

// The tag set here is the value btnDidClicked matches, so the two must stay in step.
Button* barButton(QWidget* parent, const QString& imageName, int tag)
{
    auto* button = new Button(parent);
    button->setImage(SDKImageLoader::image(imageName, QSize(24, 24)));
    button->setTag(tag);
    return button;
}

} // namespace

ReaderTopView::ReaderTopView(QWidget* parent)
    : ReaderBaseView(parent)
    , m_btnBack(barButton(this, QStringLiteral("btn_back"), 101))
    , m_btnDetail(barButton(this, QStringLiteral("bookreader_detail"), 102))
    , m_buttonArray { m_btnBack, m_btnDetail }
{
    for (Button* button : m_buttonArray)
        button->setTapHandler([this](Button* sender) { btnDidClicked(sender); });
    awakeFromNib();
}

void ReaderTopView::btnDidClicked(Button* sender)
{
    switch (sender->tag()) {
    case 101:
        // Back does nothing unless a handler has been set.
        if (executeBackAction)
            executeBackAction();
        break;
    case 102: {
        BookReaderViewController* reader = pageVC();
        // Without a reader the route is opened with book id 0.
        QHRoute::open(reader ? reader->bookId() : 0);
        break;
    }
    default:
        break;
    }
}

void ReaderTopView::changeBgColor()
{
    const ReaderChromePalette palette = ReaderChromePalette::of(ReaderChromePalette::skinOf(this));
    setImageColor(palette.imageColor);
    setLineColor(palette.lineColor);
    QPalette colours = this->palette();
    colours.setColor(QPalette::Window, palette.background);
    setPalette(colours);
    setAutoFillBackground(true);
    for (Button* button : m_buttonArray) {
        // The tint is applied to the image the button holds now, for both the plain and the
        // pressed states.
        const QPixmap image = imageWithColor(button->image(), imageColor());
        button->setImage(image);
        button->setImage(image, Button::State::Highlighted);
        button->setTitleColor(imageColor());
        button->setTitleColor(imageColor(), Button::State::Highlighted);
    }
    update();
}

void ReaderTopView::resizeEvent(QResizeEvent* event)
{
    ReaderBaseView::resizeEvent(event);
    // Both buttons sit on the bar's bottom edge, so any extra height above them stays empty.
    const int top = height() - kButtonSize;
    m_btnBack->setGeometry(8, top, kButtonSize, kButtonSize);
    m_btnDetail->setGeometry(width() - 8 - kButtonSize, top, kButtonSize, kButtonSize);
}

void ReaderTopView::paintEvent(QPaintEvent* event)
{
    ReaderBaseView::paintEvent(event);
    QPainter painter(this);
    // A half-pixel separator in the theme's line colour along the bottom edge.
    painter.fillRect(QRectF(0, height() - 0.5, width(), 0.5), lineColor());
}

} // namespace moxsdk
