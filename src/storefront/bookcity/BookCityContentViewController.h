#pragma once

#include "ReaderMoxSDK/core/models/BookCityModel.h"
#include "ReaderMoxSDK/core/network/requests/BookCityType.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionViewDataSource.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionViewDelegateFlowLayout.h"

#include <QPointer>

#include <memory>

#include "ReaderMoxSDK/core/screens/PagedListLoader.h"

namespace moxsdk {

class BookCitySectionHeaderView;

// The modules the page shows, one section each. Shared so that the cells can
// keep state in their module (an advertisement's view and height).
using BookCityModules = QList<std::shared_ptr<BookCityModel>>;

// One store-front channel page: the modules the service defines for the
// channel, one section each, loaded page by page (pull down for page 1, pull
// up for the next). Taps on cells open books, ranks, categories and search;
// on the embedded home page (bkHome) they first make the page the kit's
// presenter when the host has set none.
class BookCityContentViewController : public BaseViewController,
                                      public CollectionViewDataSource,
                                      public CollectionViewDelegateFlowLayout {
    Q_OBJECT
    // The facade sets the embedded home page's kind by name.
    Q_PROPERTY(int bookCityType READ bookCityTypeValue WRITE setBookCityTypeValue)
public:
    explicit BookCityContentViewController(QObject* parent = nullptr);
    ~BookCityContentViewController() override;

    BookCityType bookCityType() const { return m_bookCityType; }
    // Set before the view loads.
    void setBookCityType(BookCityType type) { m_bookCityType = type; }
    // An integer outside the kinds gives bkSelected.
    static BookCityType bookCityTypeFromValue(int value);

    CollectionView* bookCityCv() const { return m_bookCityCv; }
    PagedListLoader* loader() const { return m_loader; }
    const BookCityModules& bookCityModels() const { return m_bookCityModels; }

    void sendNetworkRequest(std::function<void(const ResponData&)> callback) override;
    void refreshData() override;
    void loadMoreData() override;

    // The list's questions, answered from the module table.
    int numberOfSections(CollectionView* collectionView) override;
    int numberOfItems(CollectionView* collectionView, int section) override;
    ReusableView* cellForItem(CollectionView* collectionView, const IndexPath& indexPath) override;
    ReusableView* viewForSupplementaryElement(CollectionView* collectionView, ElementKind kind, const IndexPath& indexPath) override;
    QSizeF sizeForItem(CollectionView* collectionView, const IndexPath& indexPath) override;
    QMarginsF insetForSection(CollectionView* collectionView, int section) override;
    qreal minimumLineSpacing(CollectionView* collectionView, int section) override;
    qreal minimumInteritemSpacing(CollectionView* collectionView, int section) override;
    QSizeF referenceSizeForHeader(CollectionView* collectionView, int section) override;
    QSizeF referenceSizeForFooter(CollectionView* collectionView, int section) override;
    void willDisplayCell(CollectionView* collectionView, ReusableView* cell, const IndexPath& indexPath) override;
    void didSelectItem(CollectionView* collectionView, const IndexPath& indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    int bookCityTypeValue() const { return static_cast<int>(m_bookCityType); }
    void setBookCityTypeValue(int value) { m_bookCityType = bookCityTypeFromValue(value); }
    bool isHome() const { return m_bookCityType == BookCityType::bkHome; }

    void showPage(const QList<BookCityModel>& modules, const PageRequest& request);
    void reloadSection(const std::shared_ptr<BookCityModel>& module);
    void configureHeader(BookCitySectionHeaderView* header, const std::shared_ptr<BookCityModel>& module);
    void switchAction(const std::shared_ptr<BookCityModel>& module);
    std::shared_ptr<BookCityModel> module(int section) const { return m_bookCityModels.value(section); }

    QPointer<CollectionView> m_bookCityCv;
    BookCityModules m_bookCityModels;
    BookCityType m_bookCityType = BookCityType::bkSelected;
    QPointer<PagedListLoader> m_loader;
};

} // namespace moxsdk
