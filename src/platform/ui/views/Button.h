#pragma once

#include "ReaderMoxSDK/platform/ui/list/DragHandOff.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QMargins>
#include <QPixmap>

#include <functional>

namespace moxsdk {

// A phone button: per state a title, title colour, image, background colour
// and background image; a selected state; an integer tag to tell buttons of
// one action apart; the image beside or above the title. It takes no focus.
// A value not set for the current state falls back to the normal state's
// (highlighted while selected falls back to selected first). Each tap is
// reported to UiInteractions, then the clicked signal and the tap closure.
// Inside a list, a press that turns into a drag scrolls the list instead.
class Button : public QAbstractButton {
    Q_OBJECT
public:
    enum class State { Normal, Highlighted, Selected, Disabled };
    enum class ImagePosition { Leading, Above };
    using TapHandler = std::function<void(Button*)>;

    explicit Button(QWidget* parent = nullptr);

    void setTitle(const QString& title, State state = State::Normal);
    QString title(State state = State::Normal) const;
    void setTitleColor(const QColor& color, State state = State::Normal);
    QColor titleColor(State state = State::Normal) const;
    void setImage(const QPixmap& image, State state = State::Normal);
    QPixmap image(State state = State::Normal) const;
    void setBackgroundColor(const QColor& color, State state = State::Normal);
    QColor backgroundColor(State state = State::Normal) const;
    void setBackgroundImage(const QPixmap& image, State state = State::Normal);
    QPixmap backgroundImage(State state = State::Normal) const;

    // What the button shows now.
    State state() const;
    QString currentTitle() const;
    QColor currentTitleColor() const;
    QPixmap currentImage() const;
    QColor currentBackgroundColor() const;

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHighlighted() const { return isDown(); }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    ImagePosition imagePosition() const { return m_imagePosition; }
    void setImagePosition(ImagePosition position);
    // Space between image and title.
    void setImageTitleSpacing(int spacing);
    // Where image and title sit as a block; centred by default.
    void setContentAlignment(Qt::Alignment alignment);
    void setContentInsets(const QMargins& insets);
    void setCornerRadius(qreal radius);
    void setBorder(qreal width, const QColor& color);

    // Runs on each tap after the clicked signal; replaces the former closure.
    void setTapHandler(TapHandler handler) { m_tapHandler = std::move(handler); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void nextCheckState() override { }

private:
    template <class T>
    T lookup(const QHash<State, T>& values, const T& none = T()) const;
    QSize contentSize() const;
    void tapped();
    void changed();

    QHash<State, QString> m_titles;
    QHash<State, QColor> m_titleColors;
    QHash<State, QPixmap> m_images;
    QHash<State, QColor> m_backgroundColors;
    QHash<State, QPixmap> m_backgroundImages;
    bool m_selected = false;
    int m_tag = 0;
    ImagePosition m_imagePosition = ImagePosition::Leading;
    int m_spacing = 0;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    QMargins m_insets;
    qreal m_cornerRadius = 0;
    qreal m_borderWidth = 0;
    QColor m_borderColor;
    TapHandler m_tapHandler;
    DragHandOff m_dragHandOff { this };
};

} // namespace moxsdk
