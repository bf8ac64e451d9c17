#pragma once

#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/paging/PagedTabController.h"
#include "ReaderMoxSDK/platform/ui/paging/PagedTabDataSource.h"
#include "ReaderMoxSDK/platform/ui/paging/PagedTabHolder.h"

#include <QStringList>

namespace moxsdk {

// The store-front tab's root: the channels "精选", "男生" and "女生" as pages
// under a title strip in the navigation bar. Inside the kit's tab bar it
// opens on the channel the tab bar asks for once, then keeps the user's.
class BookCityViewController : public BaseViewController, public PagedTabDataSource, public PagedTabDelegate {
    Q_OBJECT
public:
    explicit BookCityViewController(QObject* parent = nullptr);

    const QStringList& titlesArray() const { return m_titlesArray; }
    const PagedTabConfig& config() const { return m_config; }
    PagedTabController* pageViewController() const { return m_pages.pager(); }

    int numberOfPages(PagedTabController* controller) override;
    QString titleForPage(PagedTabController* controller, int index) override;
    ViewController* viewControllerForPage(PagedTabController* controller, int index) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    static PagedTabConfig makeConfig();

    QStringList m_titlesArray;
    PagedTabConfig m_config;
    PagedTabHolder m_pages;
};

} // namespace moxsdk
