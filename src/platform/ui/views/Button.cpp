/*
 * Implements a button that keeps each look per state in hashes and resolves the one to show
 * through lookup, driven by state(). Setters that can change the size call changed(), which asks
 * for both relayout and repaint. Alignment, corner and border setters only repaint. sizeHint and
 * paintEvent both use contentSize, so the painted block matches the hinted size. A click reaches
 * tapped through the clicked connection made in the constructor. The mouse handlers feed the drag
 * hand-off first, so a press that becomes a drag drops the highlight and yields no click.
 */
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include "ReaderMoxSDK/platform/ui/PlatformUI.h"
#include "ReaderMoxSDK/platform/ui/UiInteractions.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <cmath>

namespace moxsdk {

Button::Button(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // A later font change reaches changeEvent, which relayouts.
    QFont font(PlatformUI::fontFamily());
    font.setPixelSize(15);
    setFont(font);
    connect(this, &QAbstractButton::clicked, this, &Button::tapped);
}

template <class T>
T Button::lookup(const QHash<State, T>& values, const T& none) const
{
    // The fallback chain is the exact state, then Selected for a pressed selected button, then
    // Normal, then `none`. For example, a selected button that is held down, with only Normal and
    // Selected colours set, shows the Selected colour.
    const State current = state();
    if (values.contains(current))
        return values.value(current);
    if (current == State::Highlighted && m_selected && values.contains(State::Selected))
        return values.value(State::Selected);
    return values.value(State::Normal, none);
}

Button::State Button::state() const
{
    // The order sets the precedence: disabled beats pressed, and pressed beats selected.
    if (!isEnabled())
        return State::Disabled;
    if (isDown())
        return State::Highlighted;
    return m_selected ? State::Selected : State::Normal;
}

void Button::setTitle(const QString& title, State state)
{
    m_titles.insert(state, title);
    // Only the normal title is mirrored into the base class text.
    if (state == State::Normal)
        setText(title);
    changed();
}

QString Button::title(State state) const
{
    return m_titles.value(state);
}

void Button::setTitleColor(const QColor& color, State state)
{
    m_titleColors.insert(state, color);
    changed();
}

QColor Button::titleColor(State state) const
{
    return m_titleColors.value(state);
}

void Button::setImage(const QPixmap& image, State state)
{
    m_images.insert(state, image);
    changed();
}

QPixmap Button::image(State state) const
{
    return m_images.value(state);
}

void Button::setBackgroundColor(const QColor& color, State state)
{
    m_backgroundColors.insert(state, color);
    changed();
}

QColor Button::backgroundColor(State state) const
{
    return m_backgroundColors.value(state);
}

void Button::setBackgroundImage(const QPixmap& image, State state)
{
    m_backgroundImages.insert(state, image);
    changed();
}

QPixmap Button::backgroundImage(State state) const
{
    return m_backgroundImages.value(state);
}

QString Button::currentTitle() const
{
    return lookup(m_titles);
}

QColor Button::currentTitleColor() const
{
    // With no colour anywhere in the chain, titles are white and backgrounds transparent.
    return lookup(m_titleColors, QColor(Qt::white));
}

QPixmap Button::currentImage() const
{
    return lookup(m_images);
}

QColor Button::currentBackgroundColor() const
{
    return lookup(m_backgroundColors, QColor(Qt::transparent));
}

void Button::setSelected(bool selected)
{
    // An unchanged value returns early, which spares a relayout.
    if (m_selected == selected)
        return;
    m_selected = selected;
    changed();
}

void Button::setImagePosition(ImagePosition position)
{
    m_imagePosition = position;
    changed();
}

void Button::setImageTitleSpacing(int spacing)
{
    m_spacing = spacing;
    changed();
}

void Button::setContentAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    // Alignment only moves the content inside the same size, so a repaint is enough.
    update();
}

void Button::setContentInsets(const QMargins& insets)
{
    m_insets = insets;
    changed();
}

void Button::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    update();
}

void Button::setBorder(qreal width, const QColor& color)
{
    m_borderWidth = width;
    m_borderColor = color;
    update();
}

void Button::changed()
{
    // updateGeometry makes layouts ask sizeHint again, since the title, image, spacing or insets
    // may have changed it.
    updateGeometry();
    update();
}

void Button::tapped()
{
    // An image-only button has no title, so its text comes from UiInteractions::textOf.
    const QString text = currentTitle();
    UiInteractions::shared().reportClick(this, text.isEmpty() ? UiInteractions::textOf(this) : text);
    if (m_tapHandler) {
        // The handler may replace itself or delete the button.
        const TapHandler handler = m_tapHandler;
        handler(this);
    }
}

void Button::mousePressEvent(QMouseEvent* event)
{
    m_dragHandOff.press(event);
    QAbstractButton::mousePressEvent(event);
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    // Once the hand-off reports a drag, the highlight is dropped and the move is kept from the
    // base class.
    if (m_dragHandOff.move(event)) {
        setDown(false);
        event->accept();
        return;
    }
    QAbstractButton::mouseMoveEvent(event);
}

void Button::mouseReleaseEvent(QMouseEvent* event)
{
    // A release after a drag-over is also not passed on as a press, because setDown(false) runs
    // before the base class handles it.
    const bool dragged = m_dragHandOff.release(event);
    if (dragged)
        setDown(false);
    // Not down, so no click; the base still ends its press.
    QAbstractButton::mouseReleaseEvent(event);
    if (dragged)
        event->accept();
}

void Button::changeEvent(QEvent* event)
{
    // An enabled change changes state() and so the values looked up; a font change changes the
    // title metrics.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        changed();
    QAbstractButton::changeEvent(event);
}

QSize Button::contentSize() const
{
    const QPixmap image = currentImage();
    // deviceIndependentSize measures a high-density pixmap in logical units.
    const QSizeF imageSize = image.isNull() ? QSizeF() : image.deviceIndependentSize();
    const QString title = currentTitle();
    const QSize titleSize = title.isEmpty() ? QSize() : fontMetrics().size(Qt::TextSingleLine, title);
    // Spacing counts only when both an image and a title are shown.
    const int spacing = (!image.isNull() && !title.isEmpty()) ? m_spacing : 0;
    // Example with an image of 24x24, a title of 40x18 and spacing 4: Above gives 40 by 24+4+18 =
    // 46. Leading gives 24+4+40 = 68 by 24.
    if (m_imagePosition == ImagePosition::Above)
        return QSize(int(std::ceil(std::max<qreal>(imageSize.width(), titleSize.width()))),
            int(std::ceil(imageSize.height())) + spacing + titleSize.height());
    return QSize(int(std::ceil(imageSize.width())) + spacing + titleSize.width(),
        int(std::ceil(std::max<qreal>(imageSize.height(), titleSize.height()))));
}

QSize Button::sizeHint() const
{
    // Insets wrap the content; the floor of 1x1 keeps an empty button from hinting a zero size.
    return contentSize().grownBy(m_insets).expandedTo(QSize(1, 1));
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds = rect();
    QPainterPath shape;
    shape.addRoundedRect(bounds, m_cornerRadius, m_cornerRadius);
    // Without a radius the shape is the plain rectangle, so no clip is needed.
    if (m_cornerRadius > 0)
        painter.setClipPath(shape);

    const QColor background = currentBackgroundColor();
    if (background.alpha() > 0)
        painter.fillPath(shape, background);
    // The background image is stretched over the whole button.
    const QPixmap backgroundImage = lookup(m_backgroundImages);
    if (!backgroundImage.isNull())
        painter.drawPixmap(bounds, backgroundImage, QRectF(QPointF(), backgroundImage.size()));

    // Image and title form one block placed by the content alignment.
    const QRect area = rect().marginsRemoved(m_insets);
    const QSize block = contentSize();
    // alignedRect places the block in the inset area and honours the layout direction.
    const QRect blockRect = QStyle::alignedRect(layoutDirection(), m_alignment, block, area);
    const QPixmap image = currentImage();
    const QSizeF imageSize = image.isNull() ? QSizeF() : image.deviceIndependentSize();
    const QString title = currentTitle();
    const int spacing = (!image.isNull() && !title.isEmpty()) ? m_spacing : 0;
    QRectF imageRect;
    QRect titleRect;
    if (m_imagePosition == ImagePosition::Above) {
        // Above: the image is centred across the block at its top, and the title gets the rest of
        // the block below the image and the spacing.
        imageRect = QRectF(blockRect.center().x() + 0.5 - imageSize.width() / 2, blockRect.top(), imageSize.width(), imageSize.height());
        titleRect = QRect(blockRect.left(), blockRect.top() + int(std::ceil(imageSize.height())) + spacing, blockRect.width(),
            blockRect.height() - int(std::ceil(imageSize.height())) - spacing);
    } else {
        imageRect = QRectF(blockRect.left(), blockRect.center().y() + 0.5 - imageSize.height() / 2, imageSize.width(), imageSize.height());
        const int titleLeft = blockRect.left() + int(std::ceil(imageSize.width())) + spacing;
        // Leading: the title takes everything right of the image and spacing, and is drawn centred
        // in that space.
        titleRect = QRect(titleLeft, blockRect.top(), blockRect.right() + 1 - titleLeft, blockRect.height());
    }
    if (!image.isNull())
        painter.drawPixmap(imageRect, image, QRectF(QPointF(), image.size()));
    if (!title.isEmpty()) {
        painter.setPen(currentTitleColor());
        painter.setFont(font());
        painter.drawText(titleRect, Qt::AlignCenter | Qt::TextSingleLine, title);
    }
    if (m_borderWidth > 0 && m_borderColor.alpha() > 0) {
        // Clipping is turned off so the rounded clip cannot cut the stroke. The rectangle is inset
        // by half the pen so the stroke stays inside the bounds, and the radius shrinks to match.
        // For example, width 2 and radius 8 give an inset of 1 and a radius of 7.
        painter.setClipping(false);
        const qreal inset = m_borderWidth / 2;
        painter.setPen(QPen(m_borderColor, m_borderWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal radius = std::max<qreal>(m_cornerRadius - inset, 0);
        painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), radius, radius);
    }
}

} // namespace moxsdk
