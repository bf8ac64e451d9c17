#pragma once

#include "ReaderMoxSDK/core/host/AdDelegates.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace moxsdk {

class ViewController;

// The host's advertisement view inside one list cell, held by the rule of
// ReaderAdDelegate.h: the cell owns the one view it holds and lets it go when
// it is given another module or goes; a view let go that no other cell takes
// up for its module within the same turn is deleted. The module records its
// view and rendered height weakly, so the same module shown again - by this
// cell or another - shows the same view without asking the host; a module
// whose view was deleted asks again. A view that has not reported its size
// yet is shown all the same and not asked for again; its size opens the slot
// when it comes.
class HostAdSlot {
public:
    // Marks the host's view inside the cell.
    static constexpr int kAdViewTag = 16752;
    // The height of a slot whose view has not reported its size.
    static constexpr double kNotRendered = 0.01;

    // heightReported is called with the slot height when the host reports the
    // size of the view the cell shows.
    HostAdSlot(QWidget* cell, std::function<void(double)> heightReported);
    ~HostAdSlot();
    HostAdSlot(const HostAdSlot&) = delete;
    HostAdSlot& operator=(const HostAdSlot&) = delete;

    // Shows the module's view, asking the host for one when the module has
    // none alive. slotWidth scales the rendered size to the slot's height.
    template <class Module>
    void present(const std::shared_ptr<Module>& module, qreal slotWidth)
    {
        present(Record { { module, &module->adHeight }, { module, &module->adView } }, slotWidth);
    }
    // Lets go of the view the cell holds: the cell shows nothing now.
    void release();

    // The view the cell shows; none while empty.
    QWidget* view() const;
    // Keeps a shown view filling the cell.
    void layout();

    // The slot height keeping the rendered aspect at the slot width; none for
    // a size with no width or a negative height.
    static std::optional<double> slotHeight(QSize rendered, qreal slotWidth);

private:
    // The module's own fields, shared with the module's lifetime.
    struct Record {
        std::shared_ptr<double> adHeight;
        std::shared_ptr<QPointer<QWidget>> adView;
    };
    struct Request;

    void present(const Record& module, qreal slotWidth);
    static RenderSuccess renderHandler(const std::shared_ptr<Request>& request);
    void show(QWidget* view, const Record& module);
    // The slot showing the view now, which need not be the one that asked
    // for it: cells trade views when the list reloads.
    static HostAdSlot* holderOf(QWidget* view);
    static void reportHeight(QWidget* view, double height);
    ViewController* from();

    QWidget* m_cell;
    std::function<void(double)> m_heightReported;
    QPointer<QWidget> m_view;
    // The module slot that records m_view, cleared when the view is let go.
    std::weak_ptr<QPointer<QWidget>> m_recordedIn;
    QPointer<ViewController> m_fallbackFrom;
};

} // namespace moxsdk
