#pragma once

#include "ReaderMoxSDK/core/host/LifecycleMessage.h"
#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include <QDateTime>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace moxsdk {

class ResponData;

// The base of the kit's screens: reports each appearance event to the host's
// lifecycle delegate, carries the paging state of the list screens and
// decides what leaving a screen does.
class BaseViewController : public ViewController {
    Q_OBJECT
public:
    explicit BaseViewController(QObject* parent = nullptr);
    ~BaseViewController() override;

    int pageNum() const { return m_pageNum; }
    void setPageNum(int pageNum) { m_pageNum = pageNum; }
    // True: the screen's next request shows no activity indicator.
    bool isRefresh() const { return m_isRefresh; }
    void setIsRefresh(bool isRefresh) { m_isRefresh = isRefresh; }

    // Times of the latest events; never cleared.
    const std::optional<QDateTime>& viewWillAppearDate() const { return m_viewWillAppearDate; }
    const std::optional<QDateTime>& viewDidAppearDate() const { return m_viewDidAppearDate; }
    const std::optional<QDateTime>& viewWillDisappearDate() const { return m_viewWillDisappearDate; }
    const std::optional<QDateTime>& viewDidDisappearDate() const { return m_viewDidDisappearDate; }

    // The class name the page table and the interface files know the screen by.
    virtual QString className() const;

    // Leaves the screen: dismisses the kit's stack from a root, else goes
    // back one screen.
    virtual void goBackHandler();
    // The action of the tab roots' back button.
    virtual void disMiss();
    // Pops this screen's navigation controller, when there is one.
    virtual void backAction();

    // Hooks of the list screens: first request, pull-down and pull-up loads.
    virtual void sendNetworkRequest(std::function<void(const ResponData&)> callback);
    virtual void refreshData();
    virtual void loadMoreData();

    // The dictionary sent with the lifecycle messages: the time stamps, the
    // screen's page-table entry, then the screen's own additions.
    QVariantMap getLifecycleParameter() const;

protected:
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Screens that add to or replace the page-table entry do it here.
    virtual void addLifecycleParameters(QVariantMap& parameter) const;

private:
    // Stamps the event's date, then sends its message when the host wants it.
    void report(LifecycleMessage message, std::optional<QDateTime>& date);
    // Stamps the event's date and sends its message with the parameter made
    // only when the host wants it.
    void report(LifecycleMessage message, std::optional<QDateTime>& date, const std::function<QVariantMap()>& parameter);
    // The time stamps, then the page-table entry of the named class and a
    // store-front content page's own title.
    QVariantMap lifecycleParameter(const QString& className) const;

    int m_pageNum = 1;
    bool m_isRefresh = false;
    std::optional<QDateTime> m_viewWillAppearDate;
    std::optional<QDateTime> m_viewDidAppearDate;
    std::optional<QDateTime> m_viewWillDisappearDate;
    std::optional<QDateTime> m_viewDidDisappearDate;
    // The class name as the screen last appeared, for the report sent while
    // it is destroyed, when it can no longer tell.
    QString m_appearedClassName;
};

} // namespace moxsdk
