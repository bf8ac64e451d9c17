/*
 * Overlays the reader's page view with the menu: top bar, bottom bar, chapter-name pill, settings
 * panel, and a full-size background button that hides everything. An event filter on the parent
 * keeps the overlay and its dimming layers the parent's size. Menus appear and disappear by fading
 * alpha through ViewLayer. m_isAnimation blocks overlapping toggles, and the pending DelayedTasks
 * are cancelled whenever a newer request supersedes them. The bottom bar's slider and the settings
 * panel's brightness feed changeReadProgress and followSystem. Leaving the reader may first offer
 * to shelve the book, then reports the exit and pops the reader.
 */
#include "ReaderMoxSDK/reader/menu/ReaderCoverView.h"

#include "ReaderMoxSDK/reader/menu/ReaderBottomView.h"
#include "ReaderMoxSDK/reader/menu/ReaderChromePalette.h"
#include "ReaderMoxSDK/reader/menu/ReaderSettingView.h"
#include "ReaderMoxSDK/reader/menu/ReaderTopView.h"
#include "ReaderMoxSDK/reader/page/QHReadContentView.h"
#include "ReaderMoxSDK/reader/reports/ReaderReadingReports.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"
#include "ReaderMoxSDK/reader/views/ReaderChapterName.h"

#include "ReaderMoxSDK/pxreader/PXPageViewController.h"

#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"
#include "ReaderMoxSDK/core/screens/AlertActionSheetTool.h"
#include "ReaderMoxSDK/core/shelf/AddBookShelf.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/ViewLayer.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/platform/ui/views/Slider.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include <QEvent>
#include <QLabel>

#include <cmath>

namespace moxsdk {

ReaderCoverView::ReaderCoverView(QWidget* parent)
    : ReaderBaseView(parent)
    , m_backgroundButton(new Button(this))
    , m_topView(new ReaderTopView(this))
    , m_bottomView(new ReaderBottomView(this))
    , m_chapterNameView(new ReaderChapterName(this))
    , m_setMoreView(new ReaderSettingView(this))
{
    m_chapterNameView->hide();
    // The panel starts fully transparent; hideOrShowBars reads its alpha to decide whether to
    // toggle the bars or close the panel.
    ViewLayer::setAlpha(m_setMoreView, 0);
    // Every callback holds this guard, so it does nothing once the overlay is destroyed.
    QPointer<ReaderCoverView> self(this);
    m_backgroundButton->setTapHandler([self](Button*) {
        if (self)
            self->hideAll();
    });
    m_topView->executeBackAction = [self] {
        if (self)
            self->backAction();
    };
    m_bottomView->executeShowReaderSetView = [self] {
        if (!self)
            return;
        self->hideOrShowBars();
        // The panel opens only after the bars' fade-out has had kAnimationMs to run; the task is
        // kept so hideAll can cancel it.
        self->m_showSetMore = DelayedTask::schedule(kAnimationMs, self, [self] { self->showSetMoreView(); });
    };
    m_bottomView->executeChangeReadProgress = [self](qreal value) {
        if (self)
            self->changeReadProgress(value);
    };
    m_setMoreView->executeChangeScreenBright = [self](qreal value) {
        if (self)
            self->followSystem(value);
    };
    awakeFromNib();
    // Covers the reader's whole view, whatever its size.
    if (parent) {
        setGeometry(parent->rect());
        // The parent's resize events reach eventFilter, which resizes the overlay again.
        parent->installEventFilter(this);
    }
}

bool ReaderCoverView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        // The dimming layers are children of the parent, not of the overlay, so they must be
        // resized here as well.
        for (QWidget* layer : { m_protectEyeView.data(), m_brightView.data() }) {
            if (layer)
                layer->setGeometry(parentWidget()->rect());
        }
    }
    return ReaderBaseView::eventFilter(watched, event);
}

void ReaderCoverView::layOutPill()
{
    const QSize pill = m_chapterNameView->sizeHint();
    const int pillWidth = std::min(pill.width(), width() - 40);
    // The pill is centred in a 48-tall band that ends 110 above the tab-bar area. Example: height
    // 800, tab bar 34 and a pill 30 tall give y = 800 - 34 - 110 - 48 + 9 = 617.
    m_chapterNameView->setGeometry((width() - pillWidth) / 2,
        height() - int(kTabBarHeight()) - 110 - 48 + (48 - pill.height()) / 2, pillWidth, pill.height());
}

void ReaderCoverView::resizeEvent(QResizeEvent* event)
{
    ReaderBaseView::resizeEvent(event);
    const int w = width();
    const int h = height();
    // A 44-point safe area gets a 64-tall top bar; any other value is used as the height directly.
    const int topHeight = kSafeAreaTopHeight() == 44 ? 64 : int(kSafeAreaTopHeight());
    const int bottomHeight = int(kTabBarHeight()) + 80;
    const int settingHeight = int(kTabBarHeight()) + 200;
    m_backgroundButton->setGeometry(rect());
    m_topView->setGeometry(0, 0, w, topHeight);
    m_bottomView->setGeometry(0, h - bottomHeight, w, bottomHeight);
    layOutPill();
    m_setMoreView->setGeometry(0, h - settingHeight, w, settingHeight);
}

void ReaderCoverView::hideOrShowBars()
{
    // Taps that arrive while a fade is running are dropped.
    if (m_isAnimation)
        return;
    m_isAnimation = true;
    // Whether it ends or another fade takes over, this one is over: the
    // menu must still open on the next tap.
    const auto done = [self = QPointer<ReaderCoverView>(this)](bool) {
        if (self)
            self->m_isAnimation = false;
    };
    if (ViewLayer::alpha(m_setMoreView) != 1.0) {
        // The bars and the overlay fade in together when the top bar is fully transparent, and
        // fade out together otherwise.
        const qreal to = ViewLayer::alpha(m_topView) == 0.0 ? 1.0 : 0.0;
        if (to == 0.0)
            m_chapterNameView->hide();
        ViewLayer::fade(m_topView, to, kAnimationMs);
        ViewLayer::fade(m_bottomView, to, kAnimationMs);
        ViewLayer::fade(this, to, kAnimationMs, done);
        return;
    }
    // When the panel is fully shown, a tap only fades the panel out; the overlay itself is then
    // made transparent once that fade finishes.
    ViewLayer::fade(m_setMoreView, 0, kAnimationMs, [self = QPointer<ReaderCoverView>(this), done](bool finished) {
        done(finished);
        if (self)
            ViewLayer::setAlpha(self, 0);
    });
}

void ReaderCoverView::hideAll()
{
    // The flag is cleared here because these fades replace any fade under way; without this, the
    // next tap would be dropped.
    m_isAnimation = false;
    // Cancels a pending panel open so the panel does not reappear after everything is hidden.
    m_showSetMore.cancel();
    m_chapterNameView->hide();
    for (QWidget* view : { static_cast<QWidget*>(m_setMoreView), static_cast<QWidget*>(m_topView),
             static_cast<QWidget*>(m_bottomView), static_cast<QWidget*>(this) })
        ViewLayer::fade(view, 0, kAnimationMs);
}

void ReaderCoverView::showSetMoreView()
{
    const auto done = [self = QPointer<ReaderCoverView>(this)](bool) {
        if (self)
            self->m_isAnimation = false;
    };
    ViewLayer::fade(m_setMoreView, 1, kAnimationMs);
    // Only the overlay's fade clears the flag that hideOrShowBars set before scheduling this.
    ViewLayer::fade(this, 1, kAnimationMs, done);
}

void ReaderCoverView::showAutoReadView()
{
    // Automatic reading has no panel of its own: its menu is the bars, which
    // lead to the settings and out of the reader.
    ViewLayer::fade(m_setMoreView, 0, kAnimationMs);
    ViewLayer::fade(m_topView, 1, kAnimationMs);
    ViewLayer::fade(m_bottomView, 1, kAnimationMs);
    ViewLayer::fade(this, 1, kAnimationMs);
    // No completion handler is attached here, so the flag is cleared at once.
    m_isAnimation = false;
}

void ReaderCoverView::showChapterNameView(const QString& title, bool updateProgress)
{
    m_chapterNameView->lbChapterTitle()->setText(title);
    m_chapterNameView->hide();
    // Cancels an earlier hide timer, so the new title stays visible for the full kChapterNameMs.
    m_hideChapterName.cancel();
    // A fade-out under way ends here, without hiding the pill shown anew.
    ViewLayer::setAlpha(m_chapterNameView, 1);
    const bool night = ReaderChromePalette::skinOf(this) == ReaderSkinType::night;
    // On the night skin the pill is inverted, with dark text on white; otherwise it shows white
    // text on black.
    m_chapterNameView->lbChapterTitle()->setStyleSheet(
        QStringLiteral("color: %1").arg((night ? QColor(74, 74, 74) : QColor(Qt::white)).name()));
    QPalette plate = m_chapterNameView->bgView()->palette();
    plate.setColor(QPalette::Window, night ? QColor(Qt::white) : QColor(Qt::black));
    m_chapterNameView->bgView()->setPalette(plate);
    layOutPill();
    m_chapterNameView->show();
    m_chapterNameView->raise();
    QPointer<ReaderChapterName> pill = m_chapterNameView;
    m_hideChapterName = DelayedTask::schedule(kChapterNameMs, this, [pill] {
        if (pill)
            ViewLayer::fade(pill, 0, kAnimationMs, [pill](bool finished) {
                // The pill is hidden only when the fade completes; a fade cut short by a new title
                // leaves it shown. Alpha is reset to 1 so the next show is visible.
                if (pill && finished) {
                    pill->hide();
                    ViewLayer::setAlpha(pill, 1);
                }
            });
    });
    if (updateProgress)
        updateReadingProgress();
}

void ReaderCoverView::updateReadingProgress()
{
    BookReaderViewController* reader = pageVC();
    if (!reader)
        return;
    const QList<ChapterList> catalogue = reader->flattenedCatalogue();
    // The position is 1-based and stays 1 when the current chapter is not found. Example: the 3rd
    // of 10 chapters sets the slider to 0.3.
    int position = 1;
    if (const QHReadChapterPtr chapter = reader->currentChapter()) {
        for (qsizetype i = 0; i < catalogue.size(); ++i) {
            if (catalogue.at(i).chapterId == chapter->chapterModel().chapterId) {
                position = int(i) + 1;
                break;
            }
        }
    }
    // An empty catalogue counts as one entry, which avoids dividing by zero.
    const qsizetype total = catalogue.isEmpty() ? 1 : catalogue.size();
    m_bottomView->slider()->setValue(qreal(float(position) / float(total)));
}

void ReaderCoverView::changeReadProgress(qreal value)
{
    BookReaderViewController* reader = pageVC();
    if (!reader)
        return;
    const QList<ChapterList> catalogue = reader->flattenedCatalogue();
    if (catalogue.isEmpty())
        return;
    const qsizetype count = catalogue.size();
    // Example: 10 chapters and value 0.3 give floor(3.0) = 3, the fourth entry; value 1.0 gives
    // 10, which is clamped to 9.
    const qsizetype target = std::clamp<qsizetype>(qsizetype(std::floor(double(count) * value)), 0, count - 1);
    if (const QHReadChapterPtr current = reader->currentChapter()) {
        qsizetype position = 0;
        for (qsizetype i = 0; i < count; ++i) {
            if (catalogue.at(i).chapterId == current->chapterModel().chapterId) {
                position = i;
                break;
            }
        }
        // Nothing happens when the target is the chapter already shown. If the current chapter is
        // not found in the catalogue, position stays 0.
        if (position == target)
            return;
    }
    const ChapterList& entry = catalogue.at(target);
    // A cached chapter is reused when the reader has one; otherwise a new chapter is built from
    // the catalogue entry.
    QHReadChapterPtr chapter = reader->cachedChapter(entry.chapterId);
    if (!chapter)
        chapter = QHReadChapter::create(entry, reader, reader);
    // false leaves the slider alone, because the user has just set it.
    showChapterNameView(entry.chapterName, false);
    if (const QHReadPagePtr page = chapter->firstPage()) {
        PXPageViewController* pages = reader->pageViewController();
        // The page view controller is given a new content view for the chapter's first page, sized
        // to the page view's current rect.
        pages->setView(new QHReadContentView(page, false, chapter, pages->view()->rect()), Direction::forward, false);
    }
}

QWidget* ReaderCoverView::dimmingLayer(QPointer<QWidget>& layer, const QColor& color)
{
    // Each layer is created on first use and reused afterwards, so its colour is fixed at
    // creation.
    if (!layer) {
        layer = new QWidget(parentWidget());
        // The layer lets touches pass through to the pages and menus beneath it.
        layer->setAttribute(Qt::WA_TransparentForMouseEvents);
        layer->setAutoFillBackground(true);
        QPalette palette = layer->palette();
        palette.setColor(QPalette::Window, color);
        layer->setPalette(palette);
    }
    return layer;
}

void ReaderCoverView::placeLayer(QWidget* layer)
{
    QWidget* readerView = parentWidget();
    if (!readerView)
        return;
    layer->setGeometry(readerView->rect());
    // Directly above the overlay.
    layer->stackUnder(this);
    stackUnder(layer);
    layer->show();
}

void ReaderCoverView::openEyeMode()
{
    // Black at alpha 77 of 255 tints the page for eye-protection mode.
    placeLayer(dimmingLayer(m_protectEyeView, QColor(0, 0, 0, 77)));
}

void ReaderCoverView::followSystem(qreal value)
{
    // -1 means the brightness follows the system, so the brightness layer is hidden.
    if (value == -1) {
        if (m_brightView)
            m_brightView->hide();
        return;
    }
    QWidget* layer = dimmingLayer(m_brightView, QColor(Qt::black));
    placeLayer(layer);
    // Example: brightness 0.5 gives alpha 0.5, brightness 1 gives 0, and brightness 0 gives 1.0,
    // which is capped at 0.8.
    ViewLayer::setAlpha(layer, std::min(0.8f, 1.0f - float(value)));
}

void ReaderCoverView::updateStatus()
{
    // The skin-change notification goes out first, then the brightness and eye layers are applied
    // from the config, and finally the menus are hidden.
    NotificationCenter::defaultCenter().post(ChangeSkinColorNotification);
    if (BookReaderViewController* reader = pageVC()) {
        if (!reader->config()->brightnessFollowSystem())
            followSystem(reader->config()->brightness());
        if (reader->config()->safeEyeMode())
            openEyeMode();
    }
    hideAll();
}

void ReaderCoverView::backAction()
{
    BookReaderViewController* reader = pageVC();
    if (!reader)
        return;
    // A book already on the shelf skips the prompt: only its reading place is posted before
    // leaving.
    if (reader->bookShelfModel()) {
        executeAddBookShelf(false);
        didBackAction();
        return;
    }
    QPointer<ReaderCoverView> self(this);
    // The cancel action leaves without adding the book; the add button shelves it, and that path
    // leaves from its own completion.
    AlertActionSheetTool::showAlert(QStringLiteral("喜欢这本书就加入书架吧?"), std::nullopt, AlertController::Style::Alert, reader,
        true, QStringLiteral("暂不加入"),
        [self](const AlertAction&) {
            if (self)
                self->didBackAction();
        },
        QStringList { QStringLiteral("加入书架") },
        [self](int) {
            if (self)
                self->executeAddBookShelf(true);
        });
}

void ReaderCoverView::executeAddBookShelf(bool add)
{
    BookReaderViewController* reader = pageVC();
    if (!reader)
        return;
    if (!add) {
        // This path only posts the reading place; callers leave the reader themselves.
        reader->postReadingPlace(this);
        return;
    }
    // The book goes on the shelf at the place last shown, or at its start.
    const AddBookShelf::Bookmark bookmark = reader->readingPlace().value_or(AddBookShelf::Bookmark { reader->bookId() });
    const std::optional<ReaderModel>& model = reader->readModel();
    const BookListModel book = model && model->bookListModel ? *model->bookListModel : BookListModel();
    QPointer<ReaderCoverView> self(this);
    // The completion runs after the add attempt, whatever its outcome.
    AddBookShelf::addBook(book, bookmark, QStringLiteral("阅读页"), this, [self](bool added) {
        if (!self)
            return;
        BookReaderViewController* reader = self->pageVC();
        NavigationController* navigation = reader ? reader->navigationController() : nullptr;
        // The user leaves either way; a failure is told where they land.
        if (!added && navigation)
            Toast::show(navigation->view(), QStringLiteral("加入书架失败"));
        self->didBackAction();
    });
}

void ReaderCoverView::didBackAction()
{
    BookReaderViewController* reader = pageVC();
    if (!reader)
        return;
    // The exit report is sent before the reader is popped.
    if (ReaderReadingReports* reports = reader->readingReports())
        reports->sendReadExit();
    if (NavigationController* navigation = reader->navigationController())
        navigation->popViewController(true);
}

// Defined here, next to the overlay it returns.
ReaderCoverView* BookReaderViewController::coverView() const
{
    return m_coverView;
}

} // namespace moxsdk
