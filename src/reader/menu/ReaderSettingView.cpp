/*
 * Builds the menu's settings panel and turns each tap into a change of the reader's settings
 * followed by a reload of the reader. The constructor makes every child widget and wires its tap
 * handler. changeBgColor reads the settings back into the controls and repaints them in the
 * current theme, and the flip-mode handler calls it again after a change. resizeEvent lays the
 * controls out in four captioned rows of brightness, font, theme and page turn. Brightness changes
 * also leave the panel through executeChangeScreenBright, for whoever owns the brightness layer.
 */
#include "ReaderMoxSDK/reader/menu/ReaderSettingView.h"

#include "ReaderMoxSDK/reader/menu/ReaderChromePalette.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"

#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/ViewLayer.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/platform/ui/views/Slider.h"
#include "ReaderMoxSDK/core/utils/ImageWithColor.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

#include <QLabel>

namespace moxsdk {

namespace {

// Each row's band: the caption fills 40 of it below a 10 px top gap, and the controls are centred
// in the same 40.
constexpr int kRowHeight = 50;
constexpr int kCaptionWidth = 44;
constexpr int kMargin = 16;
constexpr int kSwatchSize = 30;
// Half of the 30 px control height, so the bordered buttons and the font-size box are pill-shaped.
constexpr qreal kControlRadius = 15;

QLabel* caption(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setFont(systemFont(14));
    return label;
}

QLabel* icon(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    // The name is kept on the label so changeBgColor can load the image again and tint it with
    // each theme's colour.
    label->setProperty("imageName", name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

Button* textButton(QWidget* parent, const QString& title, int fontSize = 13)
{
    auto* button = new Button(parent);
    button->setTitle(title);
    button->setFont(systemFont(fontSize));
    return button;
}

// Maps a swatch's position to its theme; positions 0 to 6 match the seven swatches the constructor
// makes, and anything outside falls back to the normal theme.
ReaderSkinType skinAt(qsizetype position)
{
    return position >= 0 && position <= 6 ? ReaderSkinType(position) : ReaderSkinType::normal;
}

// The same colour for the plain, pressed and selected states, so the title keeps its colour while
// held and while selected.
void setTitleColors(Button* button, const QColor& color)
{
    button->setTitleColor(color);
    button->setTitleColor(color, Button::State::Highlighted);
    button->setTitleColor(color, Button::State::Selected);
}

} // namespace

// The position of a flip-mode button is its index here: 0 is the page curl and 1 is no animation.
const QList<TransitionStyle>& ReaderSettingView::flipIdxArray()
{
    static const QList<TransitionStyle> styles { TransitionStyle::pageCurl, TransitionStyle::noneAnimation };
    return styles;
}

ReaderSettingView::ReaderSettingView(QWidget* parent)
    : ReaderBaseView(parent)
    , m_slider(new Slider(this))
    , m_btnFollowSystem(textButton(this, QStringLiteral("系统")))
    , m_labels { caption(this, QStringLiteral("亮度")), caption(this, QStringLiteral("字号")), caption(this, QStringLiteral("背景")),
        caption(this, QStringLiteral("翻页")) }
    , m_ivArray { icon(this, QStringLiteral("bookreader_brightness_low")), icon(this, QStringLiteral("bookreader_brightness_high")) }
    , m_containerFontView(new QWidget(this))
    , m_lbFontSize(new QLabel(m_containerFontView))
    , m_btnProtectEye(textButton(this, QStringLiteral("护眼")))
{
    // Placed in the font container, so their geometry in resizeEvent is measured from that box and
    // not from the panel.
    m_buttonFontSizeArray = { textButton(m_containerFontView, QStringLiteral("A-"), 15), textButton(m_containerFontView, QStringLiteral("A+"), 15) };
    m_buttonFontArray = { textButton(this, QStringLiteral("系统字体")), textButton(this, QStringLiteral("汉仪旗黑")) };
    // One round swatch per theme from 0 to 6, filled with that theme's background; a swatch's list
    // position is what skinTypeSelected and skinAt treat as its theme.
    for (int i = 0; i <= 6; ++i) {
        auto* swatch = new Button(this);
        swatch->setCornerRadius(kSwatchSize / 2.0);
        swatch->setBackgroundColor(item(ReaderSkinType(i)).bgColor);
        swatch->setTapHandler([this](Button* sender) { skinTypeSelected(sender); });
        m_skinTypeButtonArray.append(swatch);
    }
    m_buttonFlipModeArray = { textButton(this, QStringLiteral("仿真")), textButton(this, QStringLiteral("无")) };
    for (Button* button : m_buttonFlipModeArray)
        button->setTapHandler([this](Button* sender) { btnChangeFlipMode(sender); });

    m_lbFontSize->setAlignment(Qt::AlignCenter);
    m_lbFontSize->setFont(systemFont(15));
    ViewLayer::setCornerRadius(m_containerFontView, kControlRadius);
    m_buttonFontSizeArray.at(0)->setTapHandler([this](Button*) { minusFontAction(); });
    m_buttonFontSizeArray.at(1)->setTapHandler([this](Button*) { plusFontAction(); });
    m_btnFollowSystem->setImageTitleSpacing(4);
    m_btnFollowSystem->setTapHandler([this](Button* sender) { followSystemAction(sender); });
    // Only marks itself: nothing stores or applies eye protection from here.
    m_btnProtectEye->setTapHandler([](Button* sender) { sender->setSelected(!sender->isSelected()); });
    m_slider->setContinuous(true);
    connect(m_slider, &Slider::valueChanged, this, [this] { sliderValueDidChanged(m_slider); });
    // Runs last, once every child widget and tap handler already exists.
    awakeFromNib();
}

void ReaderSettingView::skinTypeSelected(Button* sender)
{
    BookReaderViewController* reader = pageVC();
    if (!reader)
        return;
    // The settings keep night mode and the theme in agreement, also when the
    // theme tapped is the one already chosen.
    const bool changed = reader->config()->selectSkin(int(std::max<qsizetype>(0, m_skinTypeButtonArray.indexOf(sender))));
    // The ring follows the theme the settings now hold, not the swatch tapped, so it stays right
    // whatever selectSkin settles on.
    updateSwatchBorders(reader->config()->skinType());
    // A reload without repagination is enough here, and only when the theme actually changed.
    if (changed)
        reader->reload(false);
}

void ReaderSettingView::btnChangeFlipMode(Button* sender)
{
    // An unknown sender clamps to position 0; a position past the style list falls back to the
    // page curl.
    const qsizetype position = std::max<qsizetype>(0, m_buttonFlipModeArray.indexOf(sender));
    const TransitionStyle style = position < flipIdxArray().size() ? flipIdxArray().at(position) : TransitionStyle::pageCurl;
    BookReaderViewController* reader = pageVC();
    // Tapping the style already in use changes nothing and triggers no reload.
    if (!reader || reader->config()->transitionStyle() == style)
        return;
    reader->config()->setTransitionStyle(style);
    // Repaints the flip buttons so the selected outline moves to the new style before the reader
    // reloads.
    changeBgColor();
    reader->reload(true);
}

void ReaderSettingView::sliderValueDidChanged(Slider* slider)
{
    if (BookReaderViewController* reader = pageVC()) {
        // Any slider move stores its value and switches follow-the-system off in the settings, and
        // the switch's button is cleared below to match.
        reader->config()->setBrightness(float(slider->value()));
        reader->config()->setBrightnessFollowSystem(false);
    }
    if (executeChangeScreenBright)
        executeChangeScreenBright(slider->value());
    m_btnFollowSystem->setSelected(false);
}

void ReaderSettingView::followSystemAction(Button* sender)
{
    // The button's selected state is the new setting: selected means follow the system, so -1 is
    // passed on.
    sender->setSelected(!sender->isSelected());
    BookReaderViewController* reader = pageVC();
    if (sender->isSelected()) {
        if (executeChangeScreenBright)
            executeChangeScreenBright(-1);
    } else {
        // Switching follow off puts the stored brightness back on the slider and the layer;
        // without a reader, the slider's current value is kept.
        const qreal value = reader ? reader->config()->brightness() : m_slider->value();
        m_slider->setValue(value);
        if (executeChangeScreenBright)
            executeChangeScreenBright(value);
    }
    if (reader)
        reader->config()->setBrightnessFollowSystem(sender->isSelected());
}

void ReaderSettingView::minusFontAction()
{
    // Steps of one, checked against the bounds first, keep the size inside the config's range; at
    // the minimum a tap does nothing.
    if (m_fontSize > QHReadConfig::kMinimumFontSize)
        changeFontSize(-1);
}

void ReaderSettingView::plusFontAction()
{
    if (m_fontSize < QHReadConfig::kMaximumFontSize)
        changeFontSize(1);
}

void ReaderSettingView::changeFontSize(int step)
{
    // The label and the settings take the new size together; the reload repaginates, since text
    // size changes the page breaks.
    m_fontSize += step;
    m_lbFontSize->setText(QString::number(m_fontSize));
    if (BookReaderViewController* reader = pageVC()) {
        reader->config()->setFontSize(m_fontSize);
        reader->reload(true);
    }
}

void ReaderSettingView::updateSwatchBorders(ReaderSkinType current)
{
    for (int i = 0; i < m_skinTypeButtonArray.size(); ++i) {
        const ReaderSkinType skin = skinAt(i);
        // Only the current theme's swatch gets a 1.5 px ring, drawn in that theme's text colour so
        // it shows on the swatch's own background.
        m_skinTypeButtonArray.at(i)->setBorder(skin == current ? 1.5 : 0, item(skin).textColor);
    }
}

void ReaderSettingView::changeBgColor()
{
    BookReaderViewController* reader = pageVC();
    const ReaderSkinType skin = ReaderChromePalette::skinOf(this);
    const ReaderChromePalette palette = ReaderChromePalette::of(skin);
    const QColor accent = ReaderChromePalette::accent(skin);
    QPalette colours = this->palette();
    colours.setColor(QPalette::Window, palette.background);
    colours.setColor(QPalette::WindowText, palette.imageColor);
    setPalette(colours);
    setAutoFillBackground(true);
    setImageColor(palette.imageColor);
    setLineColor(palette.lineColor);
    setBorderColor(QColor(226, 226, 226));

    // Resyncs the panel's font size from the settings each time the theme is applied, or uses the
    // default when there is no reader.
    m_fontSize = reader ? reader->config()->fontSize() : QHReadConfig::kDefaultFontSize;
    m_lbFontSize->setText(QString::number(m_fontSize));
    for (QLabel* iconView : m_ivArray)
        iconView->setPixmap(imageWithColor(SDKImageLoader::image(iconView->property("imageName").toString(), QSize(20, 20)), imageColor()));
    // A palette, not a style sheet: a style sheet per label costs a style
    // pass at every theme change, the reader's opening among them.
    QList<QLabel*> texts = m_labels;
    texts.append(m_lbFontSize);
    for (QLabel* label : texts) {
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, imageColor());
        label->setPalette(text);
    }

    setTitleColors(m_btnFollowSystem, imageColor());
    m_btnFollowSystem->setImage(imageWithColor(SDKImageLoader::image(QStringLiteral("bookreader_follow_system"), QSize(16, 16)), accent));
    m_btnFollowSystem->setImage(imageWithColor(SDKImageLoader::image(QStringLiteral("bookreader_follow_system_hl"), QSize(16, 16)), accent),
        Button::State::Selected);
    updateSwatchBorders(skin);

    const TransitionStyle style = reader ? reader->config()->transitionStyle() : TransitionStyle::pageCurl;
    for (int i = 0; i < m_buttonFlipModeArray.size(); ++i) {
        Button* button = m_buttonFlipModeArray.at(i);
        // A button is selected when its position maps to the stored style; it then gets a 10
        // percent tint of the accent and an accent border and title.
        const bool selected = i < flipIdxArray().size() && flipIdxArray().at(i) == style;
        QColor fill = accent;
        fill.setAlphaF(0.1);
        button->setBackgroundColor(selected ? fill : QColor(Qt::transparent));
        button->setBorder(1, selected ? accent : imageColor());
        setTitleColors(button, selected ? accent : imageColor());
        button->setCornerRadius(kControlRadius);
    }
    const ReaderFontName fontName = reader ? reader->config()->fontName() : ReaderFontName::system;
    for (int i = 0; i < m_buttonFontArray.size(); ++i) {
        Button* button = m_buttonFontArray.at(i);
        // Position 1 stands for the second font and any other position for the system font; the
        // current one is drawn in a fixed blue whatever the theme.
        const bool current = (i == 1 ? ReaderFontName::hyqh : ReaderFontName::system) == fontName;
        setTitleColors(button, current ? QColor(93, 169, 250) : imageColor());
        button->setBorder(1, current ? QColor(93, 169, 250) : borderColor());
        button->setCornerRadius(kControlRadius);
    }
    // With no reader the slider shows 0.8 and the follow switch is off.
    m_slider->setValue(reader ? reader->config()->brightness() : 0.8);
    m_btnFollowSystem->setSelected(reader && reader->config()->brightnessFollowSystem());
    m_slider->setMinimumTrackTintColor(accent);
    m_slider->setMaximumTrackTintColor(lineColor());
    m_slider->setThumbImage(SDKImageLoader::image(QStringLiteral("bookreader_oval"), QSize(20, 20)));
    ViewLayer::setBorder(m_containerFontView, 1, imageColor());
    for (Button* button : m_buttonFontSizeArray)
        setTitleColors(button, imageColor());
    setTitleColors(m_btnProtectEye, imageColor());
    m_btnProtectEye->setBorder(1, imageColor());
    m_btnProtectEye->setCornerRadius(kControlRadius);
    update();
}

void ReaderSettingView::resizeEvent(QResizeEvent* event)
{
    ReaderBaseView::resizeEvent(event);
    // Every control is 30 px tall; with 40 px per row below the gap, rowTop leaves 5 px above it,
    // so row 2 starts at 10 + 100 + 5 = 115.
    const int controlHeight = 30;
    const int left = kMargin + kCaptionWidth;
    const int right = width() - kMargin;
    for (int row = 0; row < m_labels.size(); ++row)
        m_labels.at(row)->setGeometry(kMargin, 10 + row * kRowHeight, kCaptionWidth, kRowHeight - 10);
    auto rowTop = [&](int row) { return 10 + row * kRowHeight + (kRowHeight - 10 - controlHeight) / 2; };

    // Brightness: low icon, slider, high icon, follow switch.
    const int followWidth = 64;
    m_btnFollowSystem->setGeometry(right - followWidth, rowTop(0), followWidth, controlHeight);
    m_ivArray.at(0)->setGeometry(left, rowTop(0), 24, controlHeight);
    m_ivArray.at(1)->setGeometry(right - followWidth - 8 - 24, rowTop(0), 24, controlHeight);
    // Fills the gap between the two icons with 4 px on each side: it starts at left + 28, and its
    // right end sits 4 px before the high icon.
    m_slider->setGeometry(left + 28, rowTop(0), right - followWidth - 8 - 28 - left - 28, controlHeight);

    // Font size between minus and plus, then the two fonts.
    const int fontWidth = (right - left) * 2 / 5;
    m_containerFontView->setGeometry(left, rowTop(1), fontWidth, controlHeight);
    m_buttonFontSizeArray.at(0)->setGeometry(0, 0, fontWidth / 3, controlHeight);
    m_lbFontSize->setGeometry(fontWidth / 3, 0, fontWidth - 2 * (fontWidth / 3), controlHeight);
    m_buttonFontSizeArray.at(1)->setGeometry(fontWidth - fontWidth / 3, 0, fontWidth / 3, controlHeight);
    // The two fonts share what is left after two 8 px gaps; in the same example each is (299 - 119
    // - 16) / 2 = 82 wide.
    const int fontButtonWidth = (right - left - fontWidth - 16) / 2;
    for (int i = 0; i < m_buttonFontArray.size(); ++i)
        m_buttonFontArray.at(i)->setGeometry(left + fontWidth + 8 + i * (fontButtonWidth + 8), rowTop(1), fontButtonWidth, controlHeight);

    // Themes spread over the row.
    const int swatchCount = int(m_skinTypeButtonArray.size());
    // The first swatch touches left and the last touches right; with a 299 span and seven swatches
    // the gap is (299 - 210) / 6, about 14.8 px.
    const qreal gap = swatchCount > 1 ? qreal(right - left - swatchCount * kSwatchSize) / (swatchCount - 1) : 0;
    for (int i = 0; i < swatchCount; ++i)
        m_skinTypeButtonArray.at(i)->setGeometry(int(left + i * (kSwatchSize + gap)), rowTop(2), kSwatchSize, kSwatchSize);

    // Page-turn styles, then eye protection.
    const int flipWidth = (right - left - 2 * 8) / 3;
    for (int i = 0; i < m_buttonFlipModeArray.size(); ++i)
        m_buttonFlipModeArray.at(i)->setGeometry(left + i * (flipWidth + 8), rowTop(3), flipWidth, controlHeight);
    m_btnProtectEye->setGeometry(right - flipWidth, rowTop(3), flipWidth, controlHeight);
}

} // namespace moxsdk
