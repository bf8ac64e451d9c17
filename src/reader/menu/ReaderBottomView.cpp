/*
 * Builds the bottom bar of the reader's menu and wires its controls. The chapter buttons, the
 * function buttons and the slider act on the owning BookReaderViewController through pageVC(), or
 * on callbacks the parent overlay sets. Chapter buttons are told apart by tag and function buttons
 * by their position in m_buttonArray, so the order set in the constructor matters. changeBgColor
 * repaints every control for the current skin, and resizeEvent lays out a 50-tall chapter row
 * above a row of equal-width function buttons.
 */
#include "ReaderMoxSDK/reader/menu/ReaderBottomView.h"

#include "ReaderMoxSDK/reader/menu/ReaderChromePalette.h"
#include "ReaderMoxSDK/reader/menu/ReaderCoverView.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"

#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/platform/ui/views/Slider.h"
#include "ReaderMoxSDK/core/utils/ImageWithColor.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/SDKImageLoader.h"

namespace moxsdk {

namespace {

// This one height is shared by the chapter buttons and the slider, and the separator is placed
// just below it.
constexpr int kChapterRowHeight = 50;
// Used for the function-button icons and for the night button's image.
constexpr QSize kIconSize(24, 24);

Button* chapterButton(QWidget* parent, const QString& title, int tag)
{
    auto* button = new Button(parent);
    button->setTitle(title);
    button->setFont(systemFont(14));
    button->setTag(tag);
    return button;
}

Button* functionButton(QWidget* parent, const QString& title, const QString& imageName)
{
    auto* button = new Button(parent);
    button->setTitle(title);
    button->setFont(systemFont(11));
    // The night button is created without an image; changeBgColor gives it one according to its
    // selected state.
    if (!imageName.isEmpty())
        button->setImage(SDKImageLoader::image(imageName, kIconSize));
    button->setImagePosition(Button::ImagePosition::Above);
    button->setImageTitleSpacing(5);
    return button;
}

} // namespace

ReaderBottomView::ReaderBottomView(QWidget* parent)
    : ReaderBaseView(parent)
    , m_buttonSwithChapter { chapterButton(this, QStringLiteral("上一章"), 101), chapterButton(this, QStringLiteral("下一章"), 102) }
    , m_buttonArray { functionButton(this, QStringLiteral("目录"), QStringLiteral("bookreader_catalog")),
        functionButton(this, QStringLiteral("夜间"), QString()), functionButton(this, QStringLiteral("设置"), QStringLiteral("bookreader_setting")) }
    , m_slider(new Slider(this))
    , m_separatorView(new QWidget(this))
{
    m_separatorView->setAutoFillBackground(true);
    for (Button* button : m_buttonSwithChapter)
        button->setTapHandler([this](Button* sender) { switchChapterAction(sender); });
    for (Button* button : m_buttonArray)
        button->setTapHandler([this](Button* sender) { btnDidClicked(sender); });
    // The chapter jumps once, where the finger lets go.
    m_slider->setContinuous(false);
    connect(m_slider, &Slider::valueChanged, this, [this] { valueDidChanged(m_slider); });
    awakeFromNib();
}

void ReaderBottomView::switchChapterAction(Button* sender)
{
    BookReaderViewController* reader = pageVC();
    if (!reader)
        return;
    // The tags 101 and 102 are set in the constructor for the previous and next chapter buttons.
    if (sender->tag() == 101)
        reader->seekToPrevChapter();
    else if (sender->tag() == 102)
        reader->seekToNextChapter();
}

void ReaderBottomView::valueDidChanged(Slider* slider)
{
    if (executeChangeReadProgress)
        executeChangeReadProgress(slider->value());
}

void ReaderBottomView::btnDidClicked(Button* sender)
{
    BookReaderViewController* reader = pageVC();
    switch (std::max<qsizetype>(0, m_buttonArray.indexOf(sender))) {
    case 0: {
        const std::optional<ReaderModel> model = reader ? reader->readModel() : std::nullopt;
        // Opens the catalogue route with the book's id and name: id 0 when there is no reader, and
        // an empty name when there is no book model.
        QHRoute::open(reader ? reader->bookId() : 0, model && model->bookListModel ? model->bookListModel->bookName : QString(), true);
        if (ReaderCoverView* cover = reader ? reader->coverView() : nullptr)
            cover->hideAll();
        break;
    }
    case 1:
        // The button's selected state is flipped first and then passed on as the new night
        // setting; the page reloads only when setNightMode returns true.
        sender->setSelected(!sender->isSelected());
        if (reader && reader->config()->setNightMode(sender->isSelected()))
            reader->reload(false);
        break;
    case 2:
        if (executeShowReaderSetView)
            executeShowReaderSetView();
        break;
    default:
        break;
    }
}

void ReaderBottomView::changeBgColor()
{
    BookReaderViewController* reader = pageVC();
    // The skin is read from the reader's config, and falls back to normal when there is no reader.
    const ReaderSkinType skin = ReaderChromePalette::skinOf(this);
    const ReaderChromePalette palette = ReaderChromePalette::of(skin);
    // The night button's selected state is synced before the images are chosen below, so its image
    // and title match the current mode.
    btnSwitchNightMode()->setSelected(reader && reader->config()->isNight());
    setImageColor(palette.imageColor);
    setLineColor(palette.lineColor);
    QPalette colours = this->palette();
    colours.setColor(QPalette::Window, palette.background);
    setPalette(colours);
    setAutoFillBackground(true);

    m_slider->setMinimumTrackTintColor(ReaderChromePalette::accent(skin));
    m_slider->setMaximumTrackTintColor(lineColor());
    m_slider->setThumbImage(SDKImageLoader::image(QStringLiteral("bookreader_oval"), QSize(20, 20)));
    QPalette separator = m_separatorView->palette();
    separator.setColor(QPalette::Window, lineColor());
    m_separatorView->setPalette(separator);

    for (Button* button : m_buttonSwithChapter) {
        button->setTitleColor(imageColor());
        button->setTitleColor(imageColor(), Button::State::Highlighted);
    }
    for (Button* button : m_buttonArray) {
        // Every function button's current image is tinted for all three states; the night button
        // is then given its own image afterwards.
        const QPixmap image = imageWithColor(button->image(), imageColor());
        for (Button::State state : { Button::State::Normal, Button::State::Highlighted, Button::State::Selected }) {
            button->setImage(image, state);
            button->setTitleColor(imageColor(), state);
        }
    }
    Button* night = btnSwitchNightMode();
    // The image name depends on whether night mode is selected, and the title below switches the
    // same way.
    const QPixmap nightImage = imageWithColor(SDKImageLoader::image(
        night->isSelected() ? QStringLiteral("bookreader_night") : QStringLiteral("bookreader_night_hl"), kIconSize), imageColor());
    night->setImage(nightImage);
    night->setImage(nightImage, Button::State::Selected);
    night->setImage(nightImage, Button::State::Highlighted);
    night->setTitle(night->isSelected() ? QStringLiteral("日间") : QStringLiteral("夜间"));
    night->setTitle(night->title(), Button::State::Selected);
}

void ReaderBottomView::resizeEvent(QResizeEvent* event)
{
    ReaderBaseView::resizeEvent(event);
    const int chapterButtonWidth = 64;
    m_buttonSwithChapter.at(0)->setGeometry(8, 0, chapterButtonWidth, kChapterRowHeight);
    m_buttonSwithChapter.at(1)->setGeometry(width() - 8 - chapterButtonWidth, 0, chapterButtonWidth, kChapterRowHeight);
    // Example at width 375: the chapter buttons sit at x 8 and x 303, the slider starts at 76 and
    // is 223 wide, and each of the three function buttons gets a 125-wide slot.
    const int sliderLeft = 8 + chapterButtonWidth + 4;
    m_slider->setGeometry(sliderLeft, 0, width() - 2 * sliderLeft, kChapterRowHeight);
    m_separatorView->setGeometry(0, kChapterRowHeight, width(), 1);
    const int slot = width() / int(m_buttonArray.size());
    for (int i = 0; i < m_buttonArray.size(); ++i)
        m_buttonArray.at(i)->setGeometry(i * slot, kChapterRowHeight + 6, slot, 64);
}

} // namespace moxsdk
