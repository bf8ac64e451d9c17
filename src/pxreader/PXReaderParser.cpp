/*
 * Runs one chapter's layout. The configuration is copied on the caller's thread, and the lines are
 * broken, paginated and grouped into paragraphs on the shared serial queue. The pages then go back
 * to the main queue. The queued task keeps the parser alive through shared_from_this, so parsers
 * must be made through create. Slot answers can cause pages to be laid out again from any page
 * onward, and each answer is kept in the parser's cache.
 */
#include "ReaderMoxSDK/pxreader/PXReaderParser.h"

#include "ReaderMoxSDK/pxreader/PXLineBreaker.h"
#include "ReaderMoxSDK/pxreader/PXPaginator.h"
#include "ReaderMoxSDK/pxreader/PXParagraphBuilder.h"

#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"
#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"

namespace moxsdk {

std::shared_ptr<PXReaderParser> PXReaderParser::create(PXReaderData data, std::weak_ptr<PXReaderConfig> config,
    std::shared_ptr<const TextLayoutBackend> backend)
{
    // A null backend falls back to the standard one, so layOut can always dereference m_backend.
    if (!backend)
        backend = TextLayoutBackend::standard();
    return std::shared_ptr<PXReaderParser>(new PXReaderParser(std::move(data), std::move(config), std::move(backend)));
}

PXReaderParser::PXReaderParser(PXReaderData data, std::weak_ptr<PXReaderConfig> config,
    std::shared_ptr<const TextLayoutBackend> backend)
    : m_data(std::move(data))
    , m_readerConfig(std::move(config))
    , m_backend(std::move(backend))
{
}

DispatchQueue& PXReaderParser::parserQueue()
{
    // The queue is built once, on first use, and shared by every parser, so layouts never overlap.
    static const std::shared_ptr<DispatchQueue> queue = DispatchQueue::serial(QStringLiteral("pxreader_parser"));
    return *queue;
}

void PXReaderParser::release(PXReaderSegmentList pages)
{
    // The closure owns the list, so the list is dropped on the queue after the tasks queued before
    // it.
    if (!pages.isEmpty())
        parserQueue().async([pages = std::move(pages)] {});
}

void PXReaderParser::parse(PlaceholderBlock placeholderBlock, DrawData drawData)
{
    parseForward(std::move(placeholderBlock), std::move(drawData));
}

void PXReaderParser::parseForward(PlaceholderBlock placeholderBlock, DrawData drawData)
{
    const auto live = m_readerConfig.lock();
    std::shared_ptr<const PXReaderConfig> config = live ? live->snapshot() : std::make_shared<const PXReaderConfig>();
    parserQueue().async([self = shared_from_this(), config = std::move(config),
                            placeholderBlock = std::move(placeholderBlock), drawData = std::move(drawData)] {
        PXReaderSegmentList pages = self->layOut(*config, placeholderBlock);
        DispatchQueue::main().async([pages = std::move(pages), drawData] {
            if (drawData)
                drawData(pages);
        });
    });
}

PXReaderSegmentList PXReaderParser::layOut(const PXReaderConfig& config, const PlaceholderBlock& placeholderBlock)
{
    m_fullLines = PXLineBreaker::createLines(m_data, config, *m_backend);
    const PXPaginator paginator(config, m_readerConfig, m_fullLines, m_placeholdersCache);
    QList<PXPaginator::Page> pages = paginator.paginate(m_fullLines, 0, std::nullopt, true);

    // The loop reads pages.size() again on every pass, because laying pages out again can change
    // the count.
    for (qsizetype i = 0; i < pages.size() && placeholderBlock; ++i) {
        const int index = int(i);
        std::optional<PXReaderPlaceholderList> answer = placeholderBlock(index, int(pages.size()), pages[i].segment);
        if (!answer)
            continue;
        m_placeholdersCache.insert(index, *answer);
        QList<PXLinePtr> rest;
        for (qsizetype j = i; j < pages.size(); ++j)
            rest += pages[j].segment->lines;
        // Page 0 passes true, as the first paginate call does; a later page passes the tookLine
        // flag of the page before it.
        const bool previousTookLine = i == 0 || pages[i - 1].tookLine;
        // Example: slots answered for page 2 of 5 drop pages 2 to 4 and lay their lines out again
        // from index 2, around the slots; the loop then goes on with page 3 of the new list.
        pages.resize(i);
        pages += paginator.paginate(rest, index, answer, previousTookLine);
    }

    PXReaderSegmentList segments;
    segments.reserve(pages.size());
    for (const PXPaginator::Page& page : pages)
        segments.append(page.segment);
    // Paragraphs are built last, once no more pages are laid out again, because their indexes and
    // full texts span pages.
    PXParagraphBuilder::build(segments, config.textSize.width());
    return segments;
}

} // namespace moxsdk
