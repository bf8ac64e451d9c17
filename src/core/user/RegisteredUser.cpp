/*
 * Resolves the device user a write goes out for. A stored user answers at once. Otherwise the
 * process-wide registration callable, set by setRegistration, is run, and on its answer the caller
 * receives whatever user is stored by then. The activity indicator, the failure toast and an
 * optional context guard wrap that single asynchronous answer.
 */
#include "ReaderMoxSDK/core/user/RegisteredUser.h"

#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/RequestFeedback.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include <QPointer>
#include <QWidget>

namespace moxsdk {

namespace {

RegisteredUser::Registration& sharedRegistration()
{
    // Empty until setRegistration fills it; it is held for the whole process.
    static RegisteredUser::Registration registration;
    return registration;
}

std::optional<qint64> storedUserId()
{
    const std::optional<SdkUser>& user = UserManager::shared().sdkuser();
    return user ? std::optional<qint64>(user->userId) : std::nullopt;
}

} // namespace

void RegisteredUser::setRegistration(Registration registration)
{
    sharedRegistration() = std::move(registration);
}

void RegisteredUser::registerIfNone()
{
    // The registration is started with an empty callback, so nothing waits on its answer.
    if (!UserManager::shared().sdkuser() && sharedRegistration())
        sharedRegistration()({});
}

void RegisteredUser::userId(const QObject* context, QWidget* loadingView, Answer answer)
{
    if (!answer)
        return;
    // With no registration set and no user stored, the answer is none, given at once.
    if (UserManager::shared().sdkuser() || !sharedRegistration()) {
        answer(storedUserId());
        return;
    }
    const QPointer<QWidget> view(loadingView);
    if (view)
        RequestFeedback::current().showActivity(view);
    // Records whether a context was given, so that a null context (always answered) differs from a
    // context that has since been destroyed.
    const bool bound = context != nullptr;
    sharedRegistration()(
        [guard = QPointer<const QObject>(context), bound, view, answer = std::move(answer)](const ResponData& registered) {
            // The indicator is hidden even when the answer is then dropped.
            if (view)
                RequestFeedback::current().hideActivity(view);
            if (bound && !guard)
                return;
            // Whichever registration stored the user, the write goes out for it.
            const std::optional<qint64> userId = storedUserId();
            if (!userId && view)
                NetWorkManger::showFailure(view, registered);
            answer(userId);
        });
}

} // namespace moxsdk
