#pragma once

#include "ReaderMoxSDK/platform/ui/paging/PageTitleStrip.h"
#include "ReaderMoxSDK/platform/ui/paging/PagedTabConfig.h"
#include "ReaderMoxSDK/platform/ui/paging/PagedTabDataSource.h"

#include "ReaderMoxSDK/platform/ui/ViewController.h"
#include "ReaderMoxSDK/platform/ui/list/WeakInterface.h"

#include <QHash>
#include <QPointer>

namespace moxsdk {

class PageContainer;

// Pages under a title strip, side by side in a container that turns them by
// dragging. A page is made when it first comes into view and kept for the
// controller's life.
class PagedTabController : public ViewController {
    Q_OBJECT
public:
    explicit PagedTabController(const PagedTabConfig& config, QObject* parent = nullptr);
    ~PagedTabController() override;

    void setDataSource(WeakInterface<PagedTabDataSource> dataSource) { m_dataSource = dataSource; }
    void setDelegate(WeakInterface<PagedTabDelegate> delegate) { m_delegate = delegate; }

    int numberOfPages() const { return m_count; }
    int selectedIndex() const { return m_selected; }
    // Out-of-range indexes are ignored once the pages are known.
    void setSelectedIndex(int index);
    ViewController* loadedPage(int index) const { return m_pages.value(index); }
    PageTitleStrip* titleStrip() const { return m_strip; }
    PageContainer* pageContainer() const { return m_container; }
    // Asks the data source for the count and titles again; pages made so
    // far are kept.
    void reloadData();

signals:
    void selectedIndexChanged(int index);

protected:
    void viewDidLoad() override;
    QList<ViewController*> childrenReceivingAppearance() const override;

private:
    void showPage(int index);
    ViewController* ensurePage(int index);

    PagedTabConfig m_config;
    WeakInterface<PagedTabDataSource> m_dataSource;
    WeakInterface<PagedTabDelegate> m_delegate;
    QPointer<PageTitleStrip> m_strip;
    PageContainer* m_container = nullptr;
    QHash<int, QPointer<ViewController>> m_pages;
    int m_count = 0;
    int m_selected = 0;
};

} // namespace moxsdk
