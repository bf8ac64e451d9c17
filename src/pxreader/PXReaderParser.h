#pragma once

#include "ReaderMoxSDK/pxreader/PXLine.h"
#include "ReaderMoxSDK/pxreader/PXReaderConfig.h"
#include "ReaderMoxSDK/pxreader/PXReaderData.h"
#include "ReaderMoxSDK/pxreader/PXReaderSegment.h"

#include <QMap>

#include <functional>
#include <memory>
#include <optional>

namespace moxsdk {

class DispatchQueue;
class TextLayoutBackend;

// Lays one chapter out into pages on the engine's single serial layout
// queue and hands them to the main queue.
class PXReaderParser : public std::enable_shared_from_this<PXReaderParser> {
public:
    // Asked on the layout queue for the slots of each page, in order: page
    // index, page count at that moment, the page. A list (even an empty
    // one) lays that page and the ones after it out again around it.
    using PlaceholderBlock = std::function<std::optional<PXReaderPlaceholderList>(int index, int count,
        const PXReaderSegmentPtr& page)>;
    using DrawData = std::function<void(const PXReaderSegmentList& pages)>;

    static std::shared_ptr<PXReaderParser> create(PXReaderData data, std::weak_ptr<PXReaderConfig> config,
        std::shared_ptr<const TextLayoutBackend> backend = nullptr);

    // Call on the main thread. The configuration is read here, once: the
    // layout works on a copy, or on the defaults when it is gone. `drawData`
    // runs exactly once, on the main queue, with every page (maybe none).
    void parse(PlaceholderBlock placeholderBlock, DrawData drawData);
    void parseForward(PlaceholderBlock placeholderBlock, DrawData drawData);

    // Lets go of laid-out pages on the layout queue, after the layouts queued
    // so far: freed beside a layout, on another thread, their memory
    // contends with it.
    static void release(PXReaderSegmentList pages);

    // The queue that runs every parser's layout, labelled "pxreader_parser".
    static DispatchQueue& parserQueue();

private:
    PXReaderParser(PXReaderData data, std::weak_ptr<PXReaderConfig> config,
        std::shared_ptr<const TextLayoutBackend> backend);

    PXReaderSegmentList layOut(const PXReaderConfig& config, const PlaceholderBlock& placeholderBlock);

    const PXReaderData m_data;
    const std::weak_ptr<PXReaderConfig> m_readerConfig;
    const std::shared_ptr<const TextLayoutBackend> m_backend;
    // Touched by layout runs only, one at a time on the layout queue.
    QList<PXLinePtr> m_fullLines;
    QMap<int, PXReaderPlaceholderList> m_placeholdersCache;
};

} // namespace moxsdk
