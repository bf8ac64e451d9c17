#pragma once

#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/paging/PagedTabController.h"
#include "ReaderMoxSDK/platform/ui/paging/PagedTabDataSource.h"
#include "ReaderMoxSDK/platform/ui/paging/PagedTabHolder.h"

#include <QPointer>
#include <QStringList>

#include <optional>

class QPushButton;

namespace moxsdk {

// The rank screen: the boys' and the girls' billboards as two pages under a
// title strip in the navigation bar. It opens on the page of the billboard
// the store front stored under "SeletedRank", else on the boys' page.
class BookRankViewController : public BaseViewController, public PagedTabDataSource, public PagedTabDelegate {
    Q_OBJECT
public:
    static QString routeRegexKey() { return QStringLiteral("moxpath://rank"); }

    // "rank" counts only as an integer value (a query gives text); the
    // gender only from a first capture. Neither changes what the screen shows.
    BookRankViewController(const QVariantMap& params, const RouteCaptures& captures, QObject* parent = nullptr);

    std::optional<qint64> rank() const { return m_rank; }
    std::optional<qint64> gender() const { return m_gender; }
    const QStringList& titlesArray() const { return m_titlesArray; }
    const PagedTabConfig& config() const { return m_config; }
    PagedTabController* pageViewController() const { return m_pages.pager(); }
    QPushButton* buttonBack();

    int numberOfPages(PagedTabController* controller) override;
    QString titleForPage(PagedTabController* controller, int index) override;
    ViewController* viewControllerForPage(PagedTabController* controller, int index) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    static PagedTabConfig makeConfig();

    std::optional<qint64> m_rank;
    std::optional<qint64> m_gender;
    QStringList m_titlesArray;
    PagedTabConfig m_config;
    PagedTabHolder m_pages;
    QPointer<QPushButton> m_buttonBack;
};

} // namespace moxsdk
