/*
 * Declares the rank strip cell, which owns a horizontal CollectionView and serves as its data
 * source and flow layout delegate. The BookCityModel in m_bkModel supplies one card per item.
 * bookType is read only when a card is filled in cellForItem, so it should be set before
 * setBkModel triggers the reload. cardSize gives the fixed card size from a screen width.
 */
#pragma once

#include "ReaderMoxSDK/core/models/BookCityModel.h"
#include "ReaderMoxSDK/core/network/requests/BookCityType.h"

#include "ReaderMoxSDK/platform/ui/list/CollectionViewDataSource.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionViewDelegateFlowLayout.h"
#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

#include <optional>

namespace moxsdk {

class CollectionView;

// The rank strip: a sideways row of billboard cards. Taps act on the cards'
// own buttons.
class BookCityRankCell : public ReusableView, public CollectionViewDataSource, public CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    explicit BookCityRankCell(QWidget* parent = nullptr);

    CollectionView* rankCv() const { return m_rankCv; }
    // This is empty until the owner sets it, and it is handed to each card as the card is filled.
    std::optional<BookCityType> bookType;
    const BookCityModel& bkModel() const { return m_bkModel; }
    // Set the kind first; the strip reloads.
    void setBkModel(const BookCityModel& bkModel);

    // width: the screen width.
    static QSizeF cardSize(qreal width);

    int numberOfItems(CollectionView* collectionView, int section) override;
    ReusableView* cellForItem(CollectionView* collectionView, const IndexPath& indexPath) override;
    QSizeF sizeForItem(CollectionView* collectionView, const IndexPath& indexPath) override;
    QMarginsF insetForSection(CollectionView* collectionView, int section) override;
    qreal minimumLineSpacing(CollectionView* collectionView, int section) override;
    qreal minimumInteritemSpacing(CollectionView* collectionView, int section) override;
    QSizeF referenceSizeForHeader(CollectionView* collectionView, int section) override;
    QSizeF referenceSizeForFooter(CollectionView* collectionView, int section) override;
    void willDisplayCell(CollectionView* collectionView, ReusableView* cell, const IndexPath& indexPath) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Created in the constructor as a child of this cell, so Qt deletes it along with the cell.
    CollectionView* m_rankCv;
    BookCityModel m_bkModel;
};

} // namespace moxsdk
