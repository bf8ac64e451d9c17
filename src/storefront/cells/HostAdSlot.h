#pragma once

#include "ReaderMoxSDK/core/host/AdDelegates.h"
#include "ReaderMoxSDK/core/host/HostAdView.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace moxsdk {

class ViewController;

// The host's advertisement view inside one list cell, held by the rule of
// ReaderAdDelegate.h: the view belongs to the module that asked for it, and
// the cell only shows it. A cell given another module hands the view back to
// its module, so a module shown again - by this cell or another - shows the
// same view without asking the host; the host is asked again only for a
// module whose view went with a cell. A view that has not reported its size
// yet is shown all the same; its size opens the slot when it comes, or, if
// no cell shows the view then, when its module is next shown.
class HostAdSlot {
public:
    // Marks the host's view inside the cell.
    static constexpr int kAdViewTag = 16752;
    // The height of a slot whose view has not reported its size.
    static constexpr double kNotRendered = 0.01;

    // heightReported is called with the slot height when the view the cell
    // shows has a rendered height the list has not laid out yet.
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
    // Hands the view the cell shows back to its module: the cell shows
    // nothing now.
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
        std::shared_ptr<HostAdView> adView;
    };
    struct WeakRecord {
        std::weak_ptr<double> adHeight;
        std::weak_ptr<HostAdView> adView;
        std::optional<Record> lock() const;
    };
    struct Request;

    void present(const Record& module, qreal slotWidth);
    QWidget* ask(const Record& module, qreal slotWidth);
    static RenderSuccess renderHandler(const std::shared_ptr<Request>& request);
    void show(QWidget* view);
    // The slot showing the view now, which need not be the one that asked
    // for it: cells trade views when the list reloads.
    static HostAdSlot* holderOf(QWidget* view);
    // Tells the list, through the slot showing the module's view, that the
    // slot has a height to lay out; with no slot showing it, the module
    // keeps it pending for its next showing.
    static void reportHeight(const Record& module);
    static void reportHeightLater(const Record& module);
    ViewController* from();

    QWidget* m_cell;
    std::function<void(double)> m_heightReported;
    QPointer<QWidget> m_view;
    QPointer<ViewController> m_fallbackFrom;
};

} // namespace moxsdk
