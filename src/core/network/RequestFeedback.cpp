/*
 * Keeps the single installed RequestFeedback behind current(), starting with a SilentFeedback that
 * ignores every call and falling back to one when install is given none, so current() always has
 * an object to return.
 */
#include "ReaderMoxSDK/core/network/RequestFeedback.h"

namespace moxsdk {

namespace {

class SilentFeedback final : public RequestFeedback {
public:
    void showActivity(QWidget*) override { }
    void hideActivity(QWidget*) override { }
    void showToast(QWidget*, const QString&) override { }
};

std::shared_ptr<RequestFeedback>& installed()
{
    static std::shared_ptr<RequestFeedback> feedback = std::make_shared<SilentFeedback>();
    return feedback;
}

} // namespace

RequestFeedback& RequestFeedback::current()
{
    return *installed();
}

void RequestFeedback::install(std::shared_ptr<RequestFeedback> feedback)
{
    installed() = feedback ? std::move(feedback) : std::make_shared<SilentFeedback>();
}

} // namespace moxsdk
