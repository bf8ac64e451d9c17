#pragma once

#include "ReaderMoxSDK/pxreader/PXReaderSegment.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace moxsdk {

class QHReadChapter;
class QHReadPage;

using QHReadPagePtr = std::shared_ptr<QHReadPage>;
using QHReadPageList = QList<QHReadPagePtr>;

// One page of a chapter. The chapter's page list and the page views that show
// the page hold it; the page holds its chapter weakly. The object shown on
// screen keeps its identity while the chapter loads: its segment and retry
// callback change in place. Main thread only.
class QHReadPage : public std::enable_shared_from_this<QHReadPage> {
public:
    // A page with its chapter, maybe no segment yet.
    static QHReadPagePtr create(const std::shared_ptr<QHReadChapter>& chapter, PXReaderSegmentPtr segment = nullptr);

    // A page and the chapter it belongs to; both none when there is no such page.
    struct Neighbour {
        QHReadPagePtr page;
        std::shared_ptr<QHReadChapter> chapter;
    };

    std::shared_ptr<QHReadChapter> chapter() const { return m_chapter.lock(); }

    // True while a load started for this page runs.
    bool operating() const { return m_operating; }
    void setOperating(bool operating) { m_operating = operating; }

    // Set on pages laid out after a failed load; running it loads the chapter again.
    const std::function<void()>& netErrorCallback() const { return m_netErrorCallback; }
    void setNetErrorCallback(std::function<void()> callback) { m_netErrorCallback = std::move(callback); }

    const PXReaderSegmentPtr& segment() const { return m_segment; }
    // Every page view showing the page reloads.
    void setSegment(PXReaderSegmentPtr segment);

    // A page view that shows this page: held weakly and reloaded (its
    // reload()) whenever the page's content changes.
    template <typename View>
    void addSegmentContentView(View* view)
    {
        addSegmentContentView(view, [guard = QPointer<View>(view)] {
            if (guard)
                guard->reload();
        });
    }
    // The page views that still show the page.
    QList<QWidget*> segmentContentViews() const;
    void reloadSegmentContentViews();

    // Position in the chapter's page list; 0 when the chapter is gone or
    // does not list this page.
    int index() const;
    // Whole percent of the chapter before this page: ceil(100 × index / count), at most 100.
    int progress() const;
    // The page before or after this one, across chapter boundaries.
    Neighbour prevPage() const;
    Neighbour nextPage() const;

    // The percent of page `index` of `count` (count below 1 counts as 1).
    static int progressOf(int index, int count);
    // The page of `count` pages whose percent is `progress`: the inverse of
    // progressOf, the last page for a percent past the end. Every percent
    // progressOf gives leads back to a page with that percent.
    static int indexForProgress(int progress, int count);

private:
    struct ContentView {
        QPointer<QWidget> view;
        std::function<void()> reload;
    };

    explicit QHReadPage(const std::shared_ptr<QHReadChapter>& chapter, PXReaderSegmentPtr segment);
    void addSegmentContentView(QWidget* view, std::function<void()> reload);

    std::weak_ptr<QHReadChapter> m_chapter;
    bool m_operating = false;
    std::function<void()> m_netErrorCallback;
    PXReaderSegmentPtr m_segment;
    QList<ContentView> m_segmentContentViews;
};

} // namespace moxsdk
