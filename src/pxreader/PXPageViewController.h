#pragma once

#include "ReaderMoxSDK/pxreader/Direction.h"
#include "ReaderMoxSDK/pxreader/PXCircleScrollView.h"
#include "ReaderMoxSDK/pxreader/PXCoverPageView.h"
#include "ReaderMoxSDK/pxreader/PXGraduallyShowView.h"
#include "ReaderMoxSDK/pxreader/PXPageViewControllerDataSource.h"
#include "ReaderMoxSDK/pxreader/PXPageViewControllerDelegate.h"
#include "ReaderMoxSDK/pxreader/TransitionStyle.h"

#include "ReaderMoxSDK/platform/ui/list/WeakInterface.h"
#include "ReaderMoxSDK/platform/ui/PageCurlController.h"

#include <QList>
#include <QPointer>

#include <concepts>
#include <cstddef>

namespace moxsdk {

// Shows one page view at a time and turns to the one before or after it in
// one of nine styles, each hosted by one container: the page curl, the
// circular scroll (free or paged, either axis), the cover slide, or the
// timed reveal of automatic reading. Pages are any views; the data source
// supplies them and the delegate hears which one became current.
//
// A programmatic turn made while the user drags (or a turn settles) runs
// once the container comes to rest, so it is never lost; of several such
// turns the latest runs and the pages of the others are deleted unshown.
// destinationView() names the page a turn is on its way to, so a caller
// stepping again steps on from there: quick steps each count. When the data
// source has no page after a view, it is not asked again for that view until
// the next touch begins, so the reader opens its end-of-book page once per
// gesture rather than on every movement.
class PXContentViewController;

class PXPageViewController final : public ViewController,
                                   public PageCurlControllerDataSource,
                                   public PageCurlControllerDelegate,
                                   public PXCircleScrollViewDataSource,
                                   public PXCircleScrollViewDelegate,
                                   public PXCoverPageViewDataSource,
                                   public PXCoverPageViewDelegate,
                                   public PXGraduallyShowViewDataSource,
                                   public PXGraduallyShowViewDelegate {
    Q_OBJECT
public:
    explicit PXPageViewController(TransitionStyle transitionStyle, QObject* parent = nullptr);
    ~PXPageViewController() override;

    PXPageViewControllerDataSource* dataSource() const { return m_dataSource.get(); }
    // Both held weakly: a QObject that implements the interface, or none.
    template<std::derived_from<QObject> T>
    void setDataSource(T* dataSource) { m_dataSource = WeakInterface<PXPageViewControllerDataSource>(dataSource); }
    void setDataSource(std::nullptr_t) { m_dataSource = {}; }
    PXPageViewControllerDelegate* delegate() const { return m_delegate.get(); }
    template<std::derived_from<QObject> T>
    void setDelegate(T* delegate) { m_delegate = WeakInterface<PXPageViewControllerDelegate>(delegate); }
    void setDelegate(std::nullptr_t) { m_delegate = {}; }

    TransitionStyle transitionStyle() const { return m_transitionStyle; }
    // Always rebuilds the container empty, also for the same style.
    void setTransitionStyle(TransitionStyle style);
    bool isDoubleSided() const { return m_isDoubleSided; }
    void setDoubleSided(bool doubleSided);
    // The automatic reading speed; only the reveal container has one.
    double speed() const;
    void setSpeed(double speed);

    // The page views in the current container, the current one last.
    QList<QWidget*> shownViews();
    void setView(QWidget* view, Direction direction, bool animated);
    // The page a turn asked for is on its way to (waiting for the container
    // to rest, or animating in); none once it is current or nothing moves.
    QWidget* destinationView() const;

    // The container of the current style, none for the others.
    PageCurlController* pageCurlController() const { return m_pageViewController; }
    PXCircleScrollView* circleScrollView() const { return m_scrollView; }
    PXCoverPageView* coverView() const { return m_coverView; }
    PXGraduallyShowView* graduallyView() const { return m_graduallyView; }

    // Containers.
    QWidget* beforeView(PXCoverPageView* in, QWidget* centerView) override;
    QWidget* afterView(PXCoverPageView* in, QWidget* centerView) override;
    void centerViewDidChanged(PXCoverPageView* in, QWidget* centerView) override;
    QWidget* beforeView(PXCircleScrollView* in, QWidget* centerView) override;
    QWidget* afterView(PXCircleScrollView* in, QWidget* centerView) override;
    void centerViewDidChanged(PXCircleScrollView* in, QWidget* centerView) override;
    QWidget* beforeView(PXGraduallyShowView* in, QWidget* centerView) override;
    QWidget* afterView(PXGraduallyShowView* in, QWidget* centerView) override;
    void centerViewDidChanged(PXGraduallyShowView* in, QWidget* centerView) override;
    ViewController* viewControllerBefore(PageCurlController* pageViewController, ViewController* viewController) override;
    ViewController* viewControllerAfter(PageCurlController* pageViewController, ViewController* viewController) override;
    void didFinishAnimating(PageCurlController* pageViewController, bool finished,
        const QList<ViewController*>& previousViewControllers, bool transitionCompleted) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PendingTurn {
        QPointer<QWidget> view;
        Direction direction = Direction::forward;
        bool animated = false;
    };

    void transitionStyleDidChange();
    // Containers follow the view's size (they are built with its bounds).
    void followViewSize();
    void removeUnusable();
    void removePageVC();
    PageCurlController* pageViewController();
    bool containerIsInteracting() const;
    void runPendingTurn();
    void dropPendingTurn();
    void setPageCurlView(QWidget* view, Direction direction, bool animated);
    ViewController* pageCurlNeighbour(ViewController* viewController, bool after);
    PXContentViewController* contentController(QWidget* page, bool isBackground);
    QWidget* beforeView(QWidget* view);
    QWidget* afterView(QWidget* view);
    void reportCurrentView(QWidget* view);
    void releaseCaches();

    WeakInterface<PXPageViewControllerDataSource> m_dataSource;
    WeakInterface<PXPageViewControllerDelegate> m_delegate;
    TransitionStyle m_transitionStyle;
    bool m_isDoubleSided = false;
    QPointer<PXCircleScrollView> m_scrollView;
    QPointer<PageCurlController> m_pageViewController;
    QPointer<PXCoverPageView> m_coverView;
    QPointer<PXGraduallyShowView> m_graduallyView;
    QPointer<QWidget> m_beforeViewCache;
    QPointer<QWidget> m_afterViewCache;
    PendingTurn m_pendingTurn;
    QPointer<QWidget> m_animatingTo;
    // The view the data source had no page after, during this gesture.
    QPointer<QWidget> m_noPageAfter;
};

} // namespace moxsdk
