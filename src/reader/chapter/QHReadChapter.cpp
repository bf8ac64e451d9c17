#include "ReaderMoxSDK/reader/chapter/QHReadChapter.h"

#include "ReaderMoxSDK/reader/ads/ReaderContentAds.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"

#include "ReaderMoxSDK/pxreader/PXReaderParser.h"

#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"

#include <QRegularExpression>

namespace moxsdk {

QHReadChapter::QHReadChapter(const ChapterList& chapter, BookReaderViewController* readVC)
    : m_chapterModel(chapter)
    , m_readVC(readVC)
{
}

QHReadChapter::~QHReadChapter()
{
    // A re-paginated chapter goes while the layout that replaces it runs:
    // its text pages are let go on the layout queue, after that layout. Ad
    // pages hold the host's view factory and go here, on the main thread.
    if (!m_pageArray)
        return;
    PXReaderSegmentList textPages;
    for (const QHReadPagePtr& page : std::as_const(*m_pageArray)) {
        if (page->segment() && !page->segment()->placeholders)
            textPages.append(page->segment());
    }
    PXReaderParser::release(std::move(textPages));
}

BookReaderViewController* QHReadChapter::readVC() const
{
    return m_readVC;
}

void QHReadChapter::enterCache()
{
    if (m_readVC)
        m_readVC->addToReadChapterCache(shared_from_this());
}

const QHReadPageList& QHReadChapter::pageArray()
{
    if (m_pageArray)
        return *m_pageArray;
    const QHReadPagePtr placeholder = QHReadPage::create(shared_from_this());
    m_pageArray = QHReadPageList { placeholder };
    // The title alone, shown while the text loads; on the next turn, so that
    // a text already at hand (an archived chapter) is not preceded by it.
    DispatchQueue::main().async([weakSelf = weak_from_this(), weakPlaceholder = std::weak_ptr<QHReadPage>(placeholder)] {
        const QHReadChapterPtr self = weakSelf.lock();
        if (!self || self->m_answered || weakPlaceholder.expired())
            return;
        self->parsePage(std::nullopt, false, [weakPlaceholder](const QHReadPageList& pages) {
            const QHReadPagePtr placeholder = weakPlaceholder.lock();
            if (!placeholder)
                return;
            placeholder->setSegment(pages.isEmpty() ? nullptr : pages.first()->segment());
        });
    });
    return *m_pageArray;
}

QHReadChapterPtr QHReadChapter::prevChapter() const
{
    return neighbour(-1);
}

QHReadChapterPtr QHReadChapter::nextChapter() const
{
    return neighbour(1);
}

QHReadChapterPtr QHReadChapter::neighbour(int step) const
{
    if (!m_readVC)
        return nullptr;
    const QList<ChapterList> catalogue = m_readVC->flattenedCatalogue();
    if (catalogue.isEmpty())
        return nullptr;
    qsizetype position = 0;
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        if (catalogue.at(i).chapterId == m_chapterModel.chapterId) {
            position = i;
            break;
        }
    }
    const qsizetype target = position + step;
    if (target < 0 || target >= catalogue.size())
        return nullptr;
    const ChapterList& entry = catalogue.at(target);
    if (QHReadChapterPtr cached = m_readVC->cachedChapter(entry.chapterId))
        return cached;
    return create(entry, m_readVC.data(), m_readVC.data());
}

QHReadPagePtr QHReadChapter::firstPage()
{
    return pageFor(pageArray().first(), [](const QHReadPageList& pages) { return pages.first(); });
}

QHReadPagePtr QHReadChapter::lastPage()
{
    return pageFor(pageArray().last(), [](const QHReadPageList& pages) { return pages.last(); });
}

QHReadPagePtr QHReadChapter::progress(int progress)
{
    const QHReadPageList& pages = pageArray();
    const QHReadPagePtr shown = pages.at(QHReadPage::indexForProgress(progress, int(pages.size())));
    // Laid out or fresh, the same rule, so a page's own percent leads back to it.
    return pageFor(shown, [progress](const QHReadPageList& fresh) {
        return fresh.at(QHReadPage::indexForProgress(progress, int(fresh.size())));
    });
}

QHReadPagePtr QHReadChapter::pageFor(const QHReadPagePtr& shown, std::function<QHReadPagePtr(const QHReadPageList&)> pick)
{
    return operate(shown, [weakSelf = weak_from_this(), pick](const QHReadPageList& pages, const QHReadPagePtr& page) {
        const QHReadChapterPtr self = weakSelf.lock();
        if (!self)
            return;
        self->update(pages, pages.isEmpty() ? nullptr : pick(pages), page);
    });
}

QHReadPagePtr QHReadChapter::operate(const QHReadPagePtr& page, UpdateHandler updateHandler)
{
    if (pageArray().size() > 1)
        return page;
    m_operating = true;
    if (page)
        page->setOperating(true);
    if (!m_delegate)
        return page;
    m_waiting.append(PagesHandler([weakPage = std::weak_ptr<QHReadPage>(page), updateHandler](const QHReadPageList& pages) {
        const QHReadPagePtr page = weakPage.lock();
        if (page)
            page->setOperating(false);
        if (updateHandler)
            updateHandler(pages, page);
    }));
    // A second ask while the text is on its way waits for the same answer.
    if (m_waiting.size() == 1)
        loadContent();
    return page;
}

void QHReadChapter::loadContent()
{
    QHReadChapterDelegate* delegate = m_delegate.get();
    if (!delegate)
        return;
    delegate->readChapter(shared_from_this(),
        [weakSelf = weak_from_this()](const std::optional<ChapterModel>& content, bool) {
            const QHReadChapterPtr self = weakSelf.lock();
            if (!self)
                return;
            self->m_answered = true;
            std::optional<ChapterModel> usable = content;
            if (usable) {
                // The heading reads as the catalogue names the chapter; the
                // answer's own name only stands in for a nameless entry.
                const QString& catalogueName = self->m_chapterModel.chapterName;
                usable->chapterContent = stripHeading(
                    usable->chapterContent, catalogueName.isEmpty() ? usable->chapterName : catalogueName);
                if (usable->chapterContent.trimmed().isEmpty())
                    usable.reset();
            }
            self->m_chaterContentModel = usable;
            // Any answer without text (transport failure, refusal, no usable
            // data) is a failure the page offers to retry, never a title-only page.
            const bool failed = !usable;
            self->parsePage(usable ? std::optional<QString>(usable->chapterContent) : std::nullopt, failed,
                [weakSelf](const QHReadPageList& pages) {
                    if (const QHReadChapterPtr self = weakSelf.lock())
                        self->finishLoad(pages);
                });
        });
}

void QHReadChapter::finishLoad(const QHReadPageList& pages)
{
    const QList<PagesHandler> waiting = std::exchange(m_waiting, {});
    // A retry replaces the same pages on screen, the same way.
    m_retryHandlers = m_chaterContentModel ? QList<PagesHandler>() : waiting;
    for (const PagesHandler& handler : waiting)
        handler(pages);
    m_operating = !m_waiting.isEmpty();
}

void QHReadChapter::retry()
{
    if (!m_waiting.isEmpty() || m_retryHandlers.isEmpty())
        return;
    m_waiting = m_retryHandlers;
    m_operating = true;
    loadContent();
}

void QHReadChapter::parsePage(const std::optional<QString>& text, bool isNetError, ResultHandler resultHandler)
{
    PXReaderData data(m_chapterModel.chapterName + QLatin1Char('\n'), std::nullopt, text);
    std::weak_ptr<PXReaderConfig> config;
    if (m_readVC)
        config = m_readVC->config()->readConfig();
    const bool withText = text.has_value();
    PXReaderParser::create(std::move(data), config)
        ->parse(nullptr, [weakSelf = weak_from_this(), isNetError, withText, resultHandler](const PXReaderSegmentList& laidOut) {
            const QHReadChapterPtr self = weakSelf.lock();
            if (!self) {
                resultHandler({});
                return;
            }
            const PXReaderSegmentList segments
                = withText ? ReaderContentAds::matchChapterContentAd(laidOut, self->m_readVC, self->m_chapterModel) : laidOut;
            QHReadPageList pages;
            pages.reserve(segments.size());
            for (const PXReaderSegmentPtr& segment : segments) {
                for (const PXReaderParagraphInfoPtr& info : segment->paragraphInfos)
                    info->canSelected = true;
                const QHReadPagePtr page = QHReadPage::create(self, segment);
                if (isNetError) {
                    page->setNetErrorCallback([weakSelf]() {
                        const QHReadChapterPtr self = weakSelf.lock();
                        if (!self)
                            return;
                        self->retry();
                    });
                }
                pages.append(page);
            }
            resultHandler(pages);
        });
}

void QHReadChapter::update(const QHReadPageList& pages, const QHReadPagePtr& operatePage, const QHReadPagePtr& page)
{
    if (!page)
        return;
    const qsizetype at = operatePage ? pages.indexOf(operatePage) : -1;
    if (pages.isEmpty() || at < 0) {
        page->reloadSegmentContentViews();
        return;
    }
    QHReadPageList replaced = pages;
    replaced[at] = page;
    m_pageArray = replaced;
    page->setNetErrorCallback(operatePage->netErrorCallback());
    page->setSegment(operatePage->segment());
    if (QHReadChapterDelegate* delegate = m_delegate.get())
        delegate->pegesDidChanged(shared_from_this());
}

QString QHReadChapter::stripHeading(const QString& text, const QString& chapterName)
{
    if (chapterName.isEmpty())
        return text;
    QString stripped = text;
    stripped.remove(chapterName + QStringLiteral("\n\n"));
    // After the repair the heading is a paragraph of its own: indented,
    // trimmed, inner space runs collapsed.
    static const QRegularExpression spaceRun(QStringLiteral("[\u3000| ]+"));
    const QString repairedName = QString(chapterName).trimmed().replace(spaceRun, QStringLiteral(" "));
    const QString paragraph = QStringLiteral("\u3000\u3000") + repairedName;
    // Mostly there is none (a re-pagination gets the text on screen, its
    // heading gone): one scan, not a copy of every line, ahead of the layout.
    if (!stripped.contains(paragraph))
        return stripped;
    QStringList lines = stripped.split(QLatin1Char('\n'));
    const qsizetype before = lines.size();
    lines.removeIf([&](const QString& line) { return line == paragraph; });
    if (lines.size() == before)
        return stripped;
    return lines.join(QLatin1Char('\n'));
}

} // namespace moxsdk
