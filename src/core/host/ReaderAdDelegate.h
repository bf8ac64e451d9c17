#pragma once

#include <QSize>
#include <QVariantMap>

#include <functional>
#include <optional>

class QWidget;

namespace moxsdk {

class ViewController;

// The host's advertisement delegate. Every message is optional: the kit
// sends only those that implements() answers true for.
//
// Who owns an advertisement view. A view the host returns belongs to the kit
// from then on; none means no advertisement. The host never deletes a view it
// returned and keeps at most a QPointer to it. The kit deletes each view once,
// with deleteLater(), at the moments below; but a view that still sits in one
// of the kit's widgets when that widget is destroyed goes at once with it, as
// its child (a list cell or the end page when their screen is destroyed, a
// page view the reader drops, the pop-up once closed).
// - cellAdView: the view belongs to the list module (an advertisement module
//   of the store front, the category index or the detail page) that asked
//   for it, not to a cell. While the user scrolls, cells are reused for other
//   modules; the module keeps its view and height, and whichever cell shows
//   the module again shows the same view. So the host is asked once per
//   module, and again only for a module whose view went with a cell. The
//   view is deleted when its module goes: a pull-down replaces the page's
//   modules, or the page is destroyed.
// - readerEndAdView: each time the end page configures its advertisement
//   cell (first shown, reloaded, scrolled back into view), it deletes the
//   view the cell held and asks again. The first usable size of the view it
//   shows fixes the slot's height for the page's lifetime.
// - newDayFirstOpenReaderAdView: the view sits in the pop-up and goes with
//   it when the user closes it.
// - readerContentAdView: asked each time a page view shows the advertisement
//   page (the front and the back of a curled page are two); the page view
//   deletes the view when it shows another page.
// renderSuccess may be called during the request or on any later turn of the
// main thread. Until it is, the kit shows the view at the slot's current
// height, and a list module is not asked again meanwhile. Then a list slot
// and the end page take the reported aspect at their width (a size with no
// width is ignored) and the pop-up the reported height; a list module whose
// view no cell shows at that moment opens its slot when it is next shown. A
// report from a view the kit has let go or deleted is ignored.
class ReaderAdDelegate {
public:
    enum class Message {
        ShowRewardAd,
        NewDayFirstOpenReaderAdView,
        ReaderContentAdView,
        ReaderEndAdView,
        CellAdView,
    };

    virtual ~ReaderAdDelegate() = default;

    virtual bool implements(Message) const { return false; }

    // Plays a rewarded video; completion(true) grants the reward.
    virtual void showRewardAd(ViewController*, const QVariantMap&, std::function<void(bool)>) { }
    // renderSuccess tells the kit the size the view was rendered at.
    virtual QWidget* newDayFirstOpenReaderAdView(ViewController*, const QVariantMap&, std::function<void(QSize)>)
    {
        return nullptr;
    }
    virtual QWidget* readerContentAdView(ViewController*, const QVariantMap&) { return nullptr; }
    virtual QWidget* readerEndAdView(ViewController*, const QVariantMap&, std::function<void(QSize)>) { return nullptr; }
    virtual QWidget* cellAdView(ViewController*, const std::optional<QVariantMap>&, std::function<void(QSize)>)
    {
        return nullptr;
    }
};

} // namespace moxsdk
