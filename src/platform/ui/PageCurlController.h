#pragma once

#include "ReaderMoxSDK/platform/ui/Animation.h"
#include "ReaderMoxSDK/platform/ui/PageCurlControllerDataSource.h"
#include "ReaderMoxSDK/platform/ui/PageCurlControllerDelegate.h"
#include "ReaderMoxSDK/platform/ui/PageCurlRenderer.h"
#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include "ReaderMoxSDK/platform/ui/list/WeakInterface.h"

#include <QPointer>

#include <concepts>
#include <cstddef>

namespace moxsdk {

class PageCurlOverlay;
class PanGestureRecognizer;
class TapGestureRecognizer;

// Turns pages with a page curl, the spine at the left edge. It shows one
// page; a drag to the left curls it away to uncover the next one, a drag to
// the right curls the previous one back in. Double-sided, each turn needs
// the back of the leaf too: forward it asks for the controller after the
// shown one (the leaf's back), then after that (the next page); back, it
// asks before the shown one (the back of the previous leaf), then before
// that (the previous page). The current controllers read back side first,
// the page on screen last.
class PageCurlController : public ViewController {
    Q_OBJECT
public:
    enum class NavigationDirection { forward, reverse };

    static constexpr int kTurnDurationMs = 250;
    // Release speeds above this (points per second) decide the turn.
    static constexpr qreal kFlickVelocity = 300;
    // Outer share of the width where a tap turns the page.
    static constexpr qreal kTapZone = 0.2;

    explicit PageCurlController(QObject* parent = nullptr);
    ~PageCurlController() override;

    PageCurlControllerDataSource* dataSource() const { return m_dataSource.get(); }
    // Both held weakly: a QObject that implements the interface, or none.
    template<std::derived_from<QObject> T>
    void setDataSource(T* dataSource) { m_dataSource = WeakInterface<PageCurlControllerDataSource>(dataSource); }
    void setDataSource(std::nullptr_t) { m_dataSource = {}; }
    PageCurlControllerDelegate* delegate() const { return m_delegate.get(); }
    template<std::derived_from<QObject> T>
    void setDelegate(T* delegate) { m_delegate = WeakInterface<PageCurlControllerDelegate>(delegate); }
    void setDelegate(std::nullptr_t) { m_delegate = {}; }

    bool isDoubleSided() const { return m_doubleSided; }
    void setDoubleSided(bool doubleSided) { m_doubleSided = doubleSided; }

    const QList<ViewController*>& viewControllers() const { return m_viewControllers; }
    // The first controller is the page to show; a second one is the back of
    // the leaf that turns over during an animated turn. Takes them all.
    void setViewControllers(const QList<ViewController*>& viewControllers, NavigationDirection direction,
        bool animated, std::function<void(bool finished)> completion = {});

    PanGestureRecognizer* panGestureRecognizer() const { return m_pan; }
    // The view's recognizers: taps near the edges that turn, and the pan.
    QList<QObject*> gestureRecognizers() const;
    // A drag or a turn animation is under way.
    bool isInteracting() const { return m_turn.active; }
    // The turn shows snapshots of its pages; a page whose content changed
    // (drawn late, say) is taken again.
    void pageContentChanged();

signals:
    void interactionEnded();

protected:
    void loadView() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void didRemoveChild(ViewController* child) override;

private:
    struct Turn {
        bool active = false;
        bool dragging = false;
        NavigationDirection direction = NavigationDirection::forward;
        PageCurlRenderer::Pages pages;
        // Where the images come from, to draw them again when they change.
        QPointer<ViewController> leafFront;
        QPointer<ViewController> leafBack;
        QPointer<ViewController> beneath;
        // Parented here, not yet children: a host may still delete one.
        QList<QPointer<ViewController>> incoming;
        qreal startEdge = 0;
        QPointer<Animation> animation;
    };

    void handlePan(PanGestureRecognizer& pan);
    void handleTap(QPoint position);
    bool beginTurn(NavigationDirection direction);
    void finishTurn(qreal velocity);
    void animateTurn(qreal targetEdge, std::function<void()> done);
    void install(const QList<ViewController*>& viewControllers);
    void discard(const QList<ViewController*>& viewControllers);
    void discardIncoming(const QList<QPointer<ViewController>>& viewControllers);
    void finishTurnNow();
    void endTurn();
    ViewController* shownController() const;
    QPixmap image(ViewController* controller);
    void showTurn(ViewController* leafFront, ViewController* leafBack, ViewController* beneath);
    void layoutViews();

    WeakInterface<PageCurlControllerDataSource> m_dataSource;
    WeakInterface<PageCurlControllerDelegate> m_delegate;
    bool m_doubleSided = false;
    QList<ViewController*> m_viewControllers;
    PanGestureRecognizer* m_pan = nullptr;
    TapGestureRecognizer* m_tap = nullptr;
    PageCurlOverlay* m_overlay = nullptr;
    Turn m_turn;
    // A drag that could not start a turn is ignored until released.
    bool m_ignoringDrag = false;
};

} // namespace moxsdk
