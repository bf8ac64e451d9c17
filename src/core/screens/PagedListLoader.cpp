/*
 * Drives a list screen's paging: each send builds a PageRequest from the screen's page number,
 * refresh flag and state key, numbers it, and take() applies only the newest answer. m_takePage
 * turns a successful answer into a row count; pageTaken then replaces or adds to the shown count
 * and sets the footer and the empty view, while failed() rolls the page number back. Pulls wait
 * out a delay that newer pulls cancel.
 */
#include "ReaderMoxSDK/core/screens/PagedListLoader.h"

#include "ReaderMoxSDK/core/network/ResponData.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/screens/ListDecoding.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshFooter.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshHeader.h"
#include "ReaderMoxSDK/core/utils/ScrollViewRefresh.h"

namespace moxsdk {

// Parented to the screen, so the loader is destroyed with it.
PagedListLoader::PagedListLoader(BaseViewController* screen)
    : QObject(screen)
    , m_screen(screen)
{
}

void PagedListLoader::attach(ScrollView* list, PullControls controls)
{
    // Stored before the null test, so a null list detaches the old one.
    m_list = list;
    if (!list)
        return;
    // The pull callbacks check this guard, so a pull that comes after the loader is gone does
    // nothing.
    const QPointer<PagedListLoader> self(this);
    if (controls.testFlag(PullControl::Header)) {
        refreshHeader(list, [self] {
            if (self)
                self->refresh();
        });
    }
    if (controls.testFlag(PullControl::Footer)) {
        refreshFooter(list, [self] {
            if (self)
                self->loadMore();
        });
    }
}

QWidget* PagedListLoader::placeholderView() const
{
    if (m_placeholderView)
        return m_placeholderView;
    return m_screen ? m_screen->view() : nullptr;
}

void PagedListLoader::setEmptyView(const QString& title, const std::optional<QString>& imageName)
{
    m_emptyTitle = title;
    m_emptyImageName = imageName;
}

bool PagedListLoader::hasContent() const
{
    // A content test, when one is set, wins over the count of rows shown.
    return m_hasContent ? m_hasContent() : m_shownCount > 0;
}

void PagedListLoader::load()
{
    m_pullDelay.cancel();
    // Keeps the screen's page number and refresh flag; failed() has already rolled them back
    // before a retry.
    send();
}

void PagedListLoader::loadState(const QString& stateKey)
{
    if (!m_screen)
        return;
    m_pullDelay.cancel();
    // The same query or filter asked again keeps its rows on screen until
    // the answer; should it fail, the rows still page on.
    if (stateKey != m_stateKey) {
        m_stateKey = stateKey;
        m_stateShown = false;
    }
    m_screen->setPageNum(1);
    m_screen->setIsRefresh(false);
    send();
}

void PagedListLoader::showState(const QString& stateKey, int count)
{
    if (!m_screen)
        return;
    m_pullDelay.cancel();
    m_stateKey = stateKey;
    m_stateShown = true;
    m_lastPageShown = 1;
    // Bumping the sequence drops any answer still in flight, and clearing the pending request lets
    // a pull-up go on.
    ++m_sequence;
    m_pending.reset();
    m_shownCount = count;
    m_screen->setPageNum(1);
    endRefreshing();
    if (RefreshFooter* footer = m_list ? RefreshFooter::of(m_list) : nullptr)
        footer->resetNoMoreData();
    hideSpaceView(placeholderView());
}

void PagedListLoader::refresh()
{
    afterPullDelay([this] {
        m_screen->setPageNum(1);
        m_screen->setIsRefresh(true);
        send();
    });
}

void PagedListLoader::loadMore()
{
    afterPullDelay([this] {
        // Paging is refused until a state is shown, or while a first page is pending; the footer's
        // spinner is stopped so that it does not hang.
        if (!m_stateShown || (m_pending && m_pending->isFirstPage())) {
            if (RefreshFooter* footer = m_list ? RefreshFooter::of(m_list) : nullptr)
                footer->endRefreshing();
            return;
        }
        // With page 2 on screen, page 3 is asked for.
        m_screen->setPageNum(m_screen->pageNum() + 1);
        m_screen->setIsRefresh(true);
        send();
    });
}

void PagedListLoader::afterPullDelay(std::function<void()> step)
{
    m_pullDelay.cancel();
    // Replaces any waiting pull, so only the latest pull or load within the delay runs.
    m_pullDelay = DelayedTask::schedule(kPullDelayMs, this, [this, step = std::move(step)] {
        if (m_screen)
            step();
    });
}

void PagedListLoader::send()
{
    if (!m_screen || !m_request)
        return;
    // The state key is captured as it was when sent, so the answer knows what it was for.
    const PageRequest request { m_screen->pageNum(), m_screen->isRefresh(), m_stateKey };
    const quint64 sequence = ++m_sequence;
    m_pending = request;
    const QPointer<PagedListLoader> self(this);
    // The completion may run before m_request returns (a request that could
    // not be made answers at once).
    m_request(request, [self, sequence, request](const ResponData& respon) {
        if (self)
            self->take(sequence, request, respon);
    });
}

void PagedListLoader::take(quint64 sequence, const PageRequest& request, const ResponData& respon)
{
    // A later request (another page, another state, a retry) has been sent:
    // this answer is for a list that has moved on.
    if (sequence != m_sequence || !m_screen)
        return;
    m_pending.reset();
    std::optional<int> count;
    // A successful answer still counts as failed when there is no page taker or the taker returns
    // none.
    if (respon.result() == ResponResult::success && m_takePage)
        count = m_takePage(respon, request);
    if (count)
        pageTaken(request, *count, respon);
    else
        failed(request);
}

void PagedListLoader::pageTaken(const PageRequest& request, int count, const ResponData& respon)
{
    RefreshFooter* footer = m_list ? RefreshFooter::of(m_list) : nullptr;
    endRefreshing();
    m_lastPageShown = request.pageNum;
    if (request.isFirstPage()) {
        m_stateShown = true;
        m_shownCount = count;
        if (footer) {
            footer->resetNoMoreData();
            // Only an explicit false closes the footer; a missing hasMore leaves it open.
            if (m_readsHasMore && ListDecoding::hasMore(respon) == false)
                footer->endRefreshingWithNoMoreData();
        }
        QWidget* cover = placeholderView();
        // Zero rows show the empty view only when a title was set; otherwise the placeholder is
        // hidden.
        if (count == 0 && m_emptyTitle)
            showEmptyView(cover, *m_emptyTitle, m_emptyImageName);
        else
            hideSpaceView(cover);
    } else {
        m_shownCount += count;
        // An empty later page means there is no more data.
        if (count == 0 && footer)
            footer->endRefreshingWithNoMoreData();
    }
    emit pageLoaded(request, count);
}

// With page 3 on screen, a failed pull-down returns to 3, and a failed page 4 steps back to 3.
void PagedListLoader::failed(const PageRequest& request)
{
    // The rows on screen stay, so the next pull-up asks for the page after
    // them: a failed later page steps back, a failed first page of the list
    // on screen (asked again, or pulled down) returns to its last page.
    if (request.isFirstPage() && m_stateShown)
        m_screen->setPageNum(m_lastPageShown);
    else if (m_screen->pageNum() > 1)
        m_screen->setPageNum(m_screen->pageNum() - 1);
    endRefreshing();
    // The retry view appears only over an empty list; its button reloads at the rolled-back page.
    if (!hasContent()) {
        const QPointer<PagedListLoader> self(this);
        showFaildView(placeholderView(), SpaceView::PositionType::center(0), [self](QPushButton*) {
            if (self)
                self->load();
        });
    }
    emit loadFailed(request);
}

void PagedListLoader::endRefreshing()
{
    if (!m_list)
        return;
    if (RefreshHeader* header = RefreshHeader::of(m_list))
        header->endRefreshing();
    if (RefreshFooter* footer = RefreshFooter::of(m_list))
        footer->endRefreshing();
}

} // namespace moxsdk
