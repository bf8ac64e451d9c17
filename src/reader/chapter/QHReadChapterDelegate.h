#pragma once

#include "ReaderMoxSDK/core/models/ChapterModel.h"

#include <functional>
#include <memory>
#include <optional>

namespace moxsdk {

class QHReadChapter;

// Supplies a chapter's text and hears when its pages are rebuilt: the
// reading screen.
class QHReadChapterDelegate {
public:
    // The content model, or none, and whether the failure was a transport
    // failure. Called once, on the main thread.
    using FetchContentHandler = std::function<void(const std::optional<ChapterModel>& content, bool isNetError)>;

    virtual ~QHReadChapterDelegate() = default;
    virtual void readChapter(const std::shared_ptr<QHReadChapter>& chapter, FetchContentHandler fetchContentHandler) = 0;
    // The chapter's page list has been replaced.
    virtual void pegesDidChanged(const std::shared_ptr<QHReadChapter>& chapter) = 0;
};

} // namespace moxsdk
