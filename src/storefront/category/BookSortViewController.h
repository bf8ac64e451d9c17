#pragma once

#include "ReaderMoxSDK/core/models/BookCityModel.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/list/CollectionViewDataSource.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionViewDelegateFlowLayout.h"

#include <QPointer>

#include <memory>
#include <optional>

#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"
#include "ReaderMoxSDK/core/screens/PagedListLoader.h"

namespace moxsdk {

// The module kinds of the category index.
enum class BookSortModuleItem { subCategory, sdkAdvertNormal, sdkAdvertBold };
std::optional<BookSortModuleItem> bookSortModuleItem(const QString& moduleType);

// The categories tab: the service's category page as titled sections of
// sub-category tiles and single advertisement slots. A tile opens the
// sub-category's book list. One page, refreshed by pulling down.
class BookSortViewController : public BaseViewController,
                               public CollectionViewDataSource,
                               public CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    explicit BookSortViewController(QObject* parent = nullptr);
    ~BookSortViewController() override;

    // Shared so that an advertisement cell can keep its view and height in
    // its module.
    const QList<std::shared_ptr<BookCityModel>>& bookCityModels() const { return m_bookCityModels; }
    CollectionView* bookSortCv() const { return m_bookSortCv; }
    PagedListLoader* loader() const { return m_loader; }

    void sendNetworkRequest(std::function<void(const ResponData&)> callback) override;
    void refreshData() override;

    // The tile label's colour for a section title: boys' sections grey-blue.
    static QColor titleBackground(const QString& sectionName);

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
    void didSelectItem(CollectionView* collectionView, const IndexPath& indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<BookCityModel> module(int section) const { return m_bookCityModels.value(section); }
    std::optional<BookSortModuleItem> kind(int section) const;
    void showModules(const QList<BookCityModel>& modules);

    QPointer<CollectionView> m_bookSortCv;
    QList<std::shared_ptr<BookCityModel>> m_bookCityModels;
    QPointer<PagedListLoader> m_loader;
};

} // namespace moxsdk
