#pragma once

#include "ReaderMoxSDK/reader/chapter/QHReadChapterDelegate.h"
#include "ReaderMoxSDK/reader/chapter/QHReadPage.h"

#include "ReaderMoxSDK/core/models/ChapterList.h"
#include "ReaderMoxSDK/core/models/ChapterModel.h"
#include "ReaderMoxSDK/platform/ui/list/WeakInterface.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace moxsdk {

class BookReaderViewController;

using QHReadChapterPtr = std::shared_ptr<QHReadChapter>;

// One chapter of the open book. It starts with one placeholder page that
// shows the title; the first time a page is asked for, it asks its delegate
// for the text, has the engine paginate it and turns the page on screen into
// the page asked for, in place. Page views hold chapters strongly, the
// reading screen's cache and the chapter's pages weakly. Main thread only.
class QHReadChapter : public std::enable_shared_from_this<QHReadChapter> {
public:
    // The pages that arrived (empty when the chapter went away) and the
    // page picked from them, if any.
    using UpdateHandler = std::function<void(const QHReadPageList& pages, const QHReadPagePtr& page)>;

    // Enters the reading screen's chapter cache when one is given. The
    // delegate is a QObject implementing QHReadChapterDelegate, held weakly.
    template <typename Delegate>
    static QHReadChapterPtr create(const ChapterList& chapter, BookReaderViewController* readVC, Delegate* delegate)
    {
        QHReadChapterPtr made(new QHReadChapter(chapter, readVC));
        if (delegate)
            made->m_delegate = WeakInterface<QHReadChapterDelegate>(delegate);
        made->enterCache();
        return made;
    }

    ~QHReadChapter();

    const ChapterList& chapterModel() const { return m_chapterModel; }
    // The content last received; none before the first answer and after an
    // answer without usable text.
    const std::optional<ChapterModel>& chaterContentModel() const { return m_chaterContentModel; }
    // True while a load asked for by a page is running.
    bool operating() const { return m_operating; }
    BookReaderViewController* readVC() const;

    // The pages in reading order; one placeholder page until the text is laid
    // out, never empty.
    const QHReadPageList& pageArray();

    QHReadChapterPtr prevChapter() const;
    QHReadChapterPtr nextChapter() const;

    // May start a content load; the page returned is replaced in place when
    // the pages arrive.
    QHReadPagePtr firstPage();
    QHReadPagePtr lastPage();
    QHReadPagePtr progress(int progress);

    // Returns the page at once and, unless the chapter is laid out, loads the
    // text. A load already running is joined, not repeated.
    QHReadPagePtr operate(const QHReadPagePtr& page, UpdateHandler updateHandler);

    // Removes the heading paragraphs the service repeats at the start of the
    // text: the name followed by a blank line, as sent or as the text repair
    // leaves it (one indented paragraph holding only the name).
    static QString stripHeading(const QString& text, const QString& chapterName);

private:
    using ResultHandler = std::function<void(const QHReadPageList& pages)>;
    using PagesHandler = ResultHandler;

    QHReadChapter(const ChapterList& chapter, BookReaderViewController* readVC);
    void enterCache();
    QHReadChapterPtr neighbour(int step) const;
    QHReadPagePtr pageFor(const QHReadPagePtr& shown, std::function<QHReadPagePtr(const QHReadPageList&)> pick);
    void loadContent();
    void finishLoad(const QHReadPageList& pages);
    void retry();
    void parsePage(const std::optional<QString>& text, bool isNetError, ResultHandler resultHandler);
    void update(const QHReadPageList& pages, const QHReadPagePtr& operatePage, const QHReadPagePtr& page);

    ChapterList m_chapterModel;
    std::optional<ChapterModel> m_chaterContentModel;
    bool m_operating = false;
    // Whether the delegate has answered a load; the title alone is no longer needed.
    bool m_answered = false;
    QPointer<BookReaderViewController> m_readVC;
    WeakInterface<QHReadChapterDelegate> m_delegate;
    std::optional<QHReadPageList> m_pageArray;
    // The asks waiting for the running load, in order; a load runs while any wait.
    QList<PagesHandler> m_waiting;
    // The asks of the last load when it failed, for its retry.
    QList<PagesHandler> m_retryHandlers;
};

} // namespace moxsdk
