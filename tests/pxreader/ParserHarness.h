#pragma once

#include "ReaderMoxSDK/pxreader/PXReaderParser.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/platform/text/FixedMetricTextBackend.h"
#include "ReaderMoxSDK/platform/text/SystemFont.h"

#include <QThread>

#include <gtest/gtest.h>

namespace moxsdk {

// A configuration for the fixed-metric backend: body glyphs 10 wide and
// lines 10 high (descent 2), first-title lines 20 high, second-title 15;
// body line spacing 5 and paragraph spacing 10; no stretching.
inline std::shared_ptr<PXReaderConfig> fixedConfig(QSizeF textSize)
{
    auto config = std::make_shared<PXReaderConfig>();
    config->textSize = textSize;
    config->firstTitle.font = systemFont(20);
    config->secondTitle.font = systemFont(15);
    config->mainBody.font = systemFont(10);
    config->mainBody.style->lineSpacing = 5;
    config->mainBody.style->paragraphSpacing = 10;
    config->adjustsLineHeightToFitView = false;
    return config;
}

inline std::shared_ptr<const TextLayoutBackend> fixedBackend()
{
    static const auto backend = std::make_shared<const FixedMetricTextBackend>();
    return backend;
}

// What one parse delivered and how.
struct ParseOutcome {
    PXReaderSegmentList pages;
    int drawCalls = 0;
    bool drawnOnMainThread = false;
};

// Runs one parse and waits for its pages, then lets the main queue run on
// so that a second delivery would be seen.
inline ParseOutcome runParse(PXReaderParser& parser, PXReaderParser::PlaceholderBlock block = {})
{
    auto outcome = std::make_shared<ParseOutcome>();
    parser.parse(std::move(block), [outcome](const PXReaderSegmentList& pages) {
        outcome->pages = pages;
        ++outcome->drawCalls;
        outcome->drawnOnMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    EXPECT_TRUE(waitFor([&] { return outcome->drawCalls > 0; }));
    drainMainQueue();
    return *outcome;
}

inline PXReaderSegmentList parsePages(const PXReaderData& data, const std::shared_ptr<PXReaderConfig>& config,
    PXReaderParser::PlaceholderBlock block = {})
{
    auto parser = PXReaderParser::create(data, config, fixedBackend());
    return runParse(*parser, std::move(block)).pages;
}

inline QList<PXLinePtr> allLines(const PXReaderSegmentList& pages)
{
    QList<PXLinePtr> lines;
    for (const auto& page : pages)
        lines += page->lines;
    return lines;
}

} // namespace moxsdk
