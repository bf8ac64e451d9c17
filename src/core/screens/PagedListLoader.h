#pragma once

#include "ReaderMoxSDK/core/screens/PageRequest.h"
#include "ReaderMoxSDK/platform/ui/DelayedTask.h"
#include "ReaderMoxSDK/platform/ui/list/ScrollView.h"

#include <QFlags>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace moxsdk {

class BaseViewController;
class ResponData;

// Loads the pages of a list screen. The screen's pageNum and isRefresh are
// the paging state; the loader moves them, sends each request through the
// screen's request function and takes the answer:
//
// - every request carries the page and the state key (query, filter or tab)
//   it was sent for; an answer to anything but the latest request is dropped;
// - page 1 replaces the list, a later page appends; an empty later page puts
//   the footer into its no-more-data state, page 1 takes it out again;
// - the header and the footer stop refreshing on every answer taken;
// - a failed page above 1 steps pageNum back; a failed first page of the
//   list still on screen (the same query or filter asked again, a pull-down)
//   returns pageNum to the last page shown, so a pull-up goes on after the
//   rows; a failure while the list shows nothing lays the failure view
//   ("点击重试") over the screen, whose retry sends the same page again; an
//   empty first page shows the empty view when the screen gave one.
//
// An answer that is no list (see ListDecoding) counts as a failure.
class PagedListLoader : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const ResponData&)>;
    // Sends the request for `request` (its page, its state key; no activity
    // indicator when isRefresh) and calls the completion once with the answer.
    using Request = std::function<void(const PageRequest& request, Completion completion)>;
    // Decodes a page; none when the answer is no list.
    template <typename Item>
    using Decode = std::function<std::optional<QList<Item>>(const ResponData&)>;
    // Shows a decoded page: replaces the list for a first page, appends otherwise.
    template <typename Item>
    using Apply = std::function<void(const QList<Item>& items, const PageRequest& request)>;

    enum class PullControl { Header = 1 << 0, Footer = 1 << 1 };
    Q_DECLARE_FLAGS(PullControls, PullControl)

    static constexpr qint64 kPullDelayMs = 100;

    // A child of the screen, whose paging state it drives.
    explicit PagedListLoader(BaseViewController* screen);

    void setRequest(Request request) { m_request = std::move(request); }
    template <typename Item>
    void setPageHandlers(Decode<Item> decode, Apply<Item> apply)
    {
        m_takePage = [decode = std::move(decode), apply = std::move(apply)](
                         const ResponData& respon, const PageRequest& request) -> std::optional<int> {
            const std::optional<QList<Item>> items = decode(respon);
            if (!items)
                return std::nullopt;
            apply(*items, request);
            return static_cast<int>(items->size());
        };
    }

    // Installs the pull-down header (refresh) and the pull-up footer
    // (loadMore) on the list; their refreshing ends with each answer.
    void attach(ScrollView* list, PullControls controls = { PullControl::Header, PullControl::Footer });
    ScrollView* list() const { return m_list; }
    // Where the placeholders go; the screen's view by default.
    void setPlaceholderView(QWidget* view) { m_placeholderView = view; }
    QWidget* placeholderView() const;
    // The empty view over an empty first page; without it an empty first
    // page just leaves the list empty.
    void setEmptyView(const QString& title, const std::optional<QString>& imageName = std::nullopt);
    // Whether a first page whose answer says "hasMore" false also puts the
    // footer into its no-more-data state.
    void setReadsHasMore(bool reads) { m_readsHasMore = reads; }
    // Whether the list shows anything (the failure view goes up only when it
    // does not). By default: the items applied since the last first page.
    void setHasContent(std::function<bool()> hasContent) { m_hasContent = std::move(hasContent); }
    bool hasContent() const;

    QString stateKey() const { return m_stateKey; }
    // Whether the current state's first page has been shown (taken from an
    // answer or from what the screen holds); false after a new state until then.
    bool isStateShown() const { return m_stateShown; }

    // Sends the screen's current page with its current isRefresh: the first
    // load and the retry.
    void load();
    // A query, filter or tab: page 1 with the activity indicator. Answers
    // for the former state are dropped. Asked again, the current state
    // stays shown until its new first page comes.
    void loadState(const QString& stateKey);
    // A new state the screen shows from what it already holds (a cached
    // first page): page 1, the footer out of its no-more-data state, answers
    // for the former state dropped; nothing is sent. `count` items show.
    void showState(const QString& stateKey, int count);
    // Pull-down: after 0.1 s, page 1 without the activity indicator.
    void refresh();
    // Pull-up: after 0.1 s, the next page without the activity indicator.
    // Until the current state's first page has been shown (on its way, or
    // failed for a new state) the pull-up ends without a request: the next
    // page belongs to a list that has not come yet, never to the rows of a
    // former state.
    void loadMore();

signals:
    // An answer was taken and shown; `count` items were on the page.
    void pageLoaded(const PageRequest& request, int count);
    // An answer failed or was no list; pageNum has been stepped back.
    void loadFailed(const PageRequest& request);

private:
    void send();
    void take(quint64 sequence, const PageRequest& request, const ResponData& respon);
    void pageTaken(const PageRequest& request, int count, const ResponData& respon);
    void failed(const PageRequest& request);
    void endRefreshing();
    // Runs `step` after the pull delay; a new pull replaces a waiting one.
    void afterPullDelay(std::function<void()> step);

    QPointer<BaseViewController> m_screen;
    QPointer<ScrollView> m_list;
    QPointer<QWidget> m_placeholderView;
    Request m_request;
    std::function<std::optional<int>(const ResponData&, const PageRequest&)> m_takePage;
    std::function<bool()> m_hasContent;
    std::optional<QString> m_emptyTitle;
    std::optional<QString> m_emptyImageName;
    bool m_readsHasMore = false;
    QString m_stateKey;
    bool m_stateShown = false;
    // The last page of the current state taken (1 when shown from a cache).
    int m_lastPageShown = 0;
    quint64 m_sequence = 0;
    // The latest request until its answer comes.
    std::optional<PageRequest> m_pending;
    int m_shownCount = 0;
    DelayedTask m_pullDelay;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PagedListLoader::PullControls)

} // namespace moxsdk
