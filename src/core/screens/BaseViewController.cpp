/*
 * Base screen that time-stamps each appearance event, sends it to the host's lifecycle delegate
 * with a parameter dictionary, and picks how leaving a screen unwinds the kit's stack. Each
 * override calls the base class first, then report(), which stamps the date and builds the
 * dictionary only when the delegate takes that message. The dictionary holds the time stamps as
 * seconds since 1970, the page-table entry for the class name, and subclass additions. The
 * destructor closes out an appearance that the host saw begin but not end.
 */
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/foundation/ClassNameProtocol.h"
#include "ReaderMoxSDK/core/host/PageMap.h"
#include "ReaderMoxSDK/core/host/SdkHost.h"
#include "ReaderMoxSDK/core/network/ResponData.h"
#include "ReaderMoxSDK/core/screens/ScreenAnalytics.h"
#include "ReaderMoxSDK/platform/text/SystemFont.h"
#include "ReaderMoxSDK/platform/ui/Clock.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"

namespace moxsdk {

namespace {

double secondsSince1970(const std::optional<QDateTime>& date)
{
    // Callers check that the date is set first; 1500 ms past the epoch gives 1.5.
    return static_cast<double>(date->toMSecsSinceEpoch()) / 1000.0;
}

} // namespace

BaseViewController::BaseViewController(QObject* parent)
    : ViewController(parent)
{
    setViewFont(kitFont());
    ScreenAnalytics::watchClicks();
}

// A host's plain delete of a screen on screen: the host hears that it went, as
// after removeFromParent. Only this class's part is left, so the parameter is
// the one of the class that appeared, without a subclass's own additions.
BaseViewController::~BaseViewController()
{
    const AppearanceState state = appearanceState();
    // There is nothing to close when the screen has already disappeared or no container holds it.
    if (state == AppearanceState::Disappeared || !isHeldByContainer())
        return;
    const auto parameter = [this] { return lifecycleParameter(m_appearedClassName); };
    // When disappearing is already under way, will-disappear was sent, so only did-disappear
    // follows.
    if (state != AppearanceState::Disappearing)
        report(LifecycleMessage::ViewWillDisappear, m_viewWillDisappearDate, parameter);
    report(LifecycleMessage::ViewDidDisappear, m_viewDidDisappearDate, parameter);
}

QString BaseViewController::className() const
{
    return ClassNameProtocol::className(*this);
}

void BaseViewController::goBackHandler()
{
    if (TabBarController* tabBar = tabBarController()) {
        NavigationController* outer = tabBar->navigationController();
        // When the tab bar is the outer stack's root, or there is no outer stack, the whole tab
        // bar is dismissed; otherwise the outer stack goes back one screen.
        if (!outer || outer->viewControllers().value(0) == tabBar)
            tabBar->dismiss(true);
        else
            outer->popViewController(true);
        return;
    }
    if (NavigationController* navigation = navigationController()) {
        // value(0) is null for an empty stack, so such a stack is popped rather than dismissed.
        if (navigation->viewControllers().value(0) == this)
            dismiss(true);
        else
            navigation->popViewController(true);
        return;
    }
    dismiss(true);
}

void BaseViewController::disMiss()
{
    goBackHandler();
}

void BaseViewController::backAction()
{
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void BaseViewController::sendNetworkRequest(std::function<void(const ResponData&)>) { }

void BaseViewController::refreshData() { }

void BaseViewController::loadMoreData() { }

QVariantMap BaseViewController::getLifecycleParameter() const
{
    // Uses the virtual className(), unlike the destructor's stored name; the subclass additions
    // come last and can overwrite any key.
    QVariantMap parameter = lifecycleParameter(className());
    addLifecycleParameters(parameter);
    return parameter;
}

QVariantMap BaseViewController::lifecycleParameter(const QString& className) const
{
    QVariantMap parameter;
    const std::pair<const char*, const std::optional<QDateTime>*> dates[] = {
        { "viewWillAppearTimeInterval", &m_viewWillAppearDate },
        { "viewDidAppearTimeInterval", &m_viewDidAppearDate },
        { "viewWillDisappearTimeInterval", &m_viewWillDisappearDate },
        { "viewDidDisappearTimeInterval", &m_viewDidDisappearDate },
    };
    for (const auto& [key, date] : dates) {
        // An unset date leaves its key out.
        if (date->has_value())
            parameter.insert(QLatin1String(key), secondsSince1970(*date));
    }
    // Entry keys overwrite a time-stamp key of the same name.
    if (const std::optional<QVariantMap> entry = PageMap::entry(className))
        parameter.insert(*entry);
    // A store-front content page is one of many channels: the host needs its
    // own title, not the table's.
    if (className == QLatin1String("BookCityContentViewController")) {
        if (title().isEmpty())
            parameter.remove(QStringLiteral("title"));
        else
            parameter.insert(QStringLiteral("title"), title());
    }
    return parameter;
}

void BaseViewController::addLifecycleParameters(QVariantMap&) const { }

void BaseViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // Stored before the report, so that the destructor can still name the class later.
    m_appearedClassName = className();
    report(LifecycleMessage::ViewWillAppear, m_viewWillAppearDate);
    // Each appearance sets the bar tint back to white.
    navigationItem()->setBarTintColor(Qt::white);
}

void BaseViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    report(LifecycleMessage::ViewDidAppear, m_viewDidAppearDate);
    ScreenAnalytics::screenDidAppear(*this);
}

void BaseViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    report(LifecycleMessage::ViewWillDisappear, m_viewWillDisappearDate);
}

void BaseViewController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    report(LifecycleMessage::ViewDidDisappear, m_viewDidDisappearDate);
}

void BaseViewController::report(LifecycleMessage message, std::optional<QDateTime>& date)
{
    report(message, date, [this] { return getLifecycleParameter(); });
}

void BaseViewController::report(
    LifecycleMessage message, std::optional<QDateTime>& date, const std::function<QVariantMap()>& parameter)
{
    // The date is stamped even when no host or delegate is listening.
    date = Clock::current().currentDateTime();
    const SdkHost* host = SdkHost::shared();
    const std::shared_ptr<ReaderLifecycleDelegate> delegate = host ? host->readerLifecycleDelegate() : nullptr;
    // The parameter is built only for a delegate that implements this message.
    if (delegate && delegate->implements(message))
        delegate->send(message, this, parameter());
}

} // namespace moxsdk
