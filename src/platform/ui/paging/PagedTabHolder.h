#pragma once

#include "ReaderMoxSDK/platform/ui/paging/PagedTabConfig.h"
#include "ReaderMoxSDK/platform/ui/paging/PagedTabController.h"
#include "ReaderMoxSDK/platform/ui/paging/PagedTabDataSource.h"

#include "ReaderMoxSDK/platform/ui/list/WeakInterface.h"

#include <QObject>
#include <QPointer>

namespace moxsdk {

class ViewController;

// A screen's pager, filling the screen's view. A pager deleted from outside
// (a host may delete any screen) is built again at once, with the same pages
// and titles and on the page it showed, so the screen never keeps an empty
// area under a title strip that no longer turns anything. Held by value by
// the screen, so it goes before the screen's children.
class PagedTabHolder : public QObject {
    Q_OBJECT
public:
    PagedTabHolder(const PagedTabConfig& config, WeakInterface<PagedTabDataSource> dataSource,
        WeakInterface<PagedTabDelegate> delegate);

    PagedTabController* pager() const { return m_pager; }
    // Builds the pager as a child of owner, on the given page, and lays its
    // view over the owner's whole view.
    void place(ViewController* owner, int selected = 0);

private:
    void build();

    PagedTabConfig m_config;
    WeakInterface<PagedTabDataSource> m_dataSource;
    WeakInterface<PagedTabDelegate> m_delegate;
    QPointer<ViewController> m_owner;
    QPointer<PagedTabController> m_pager;
    int m_selected = 0;
};

} // namespace moxsdk
