#pragma once

#include "ReaderMoxSDK/platform/foundation/IndexPath.h"

#include <QMarginsF>
#include <QSizeF>

namespace moxsdk {

class CollectionView;
class ReusableView;

// Sizes and spacings per section and item, and user actions. Every message
// has a default: the collection view's own flow-layout settings.
class CollectionViewDelegateFlowLayout {
public:
    virtual ~CollectionViewDelegateFlowLayout() = default;

    virtual QSizeF sizeForItem(CollectionView* collectionView, const IndexPath& indexPath);
    virtual QMarginsF insetForSection(CollectionView* collectionView, int section);
    virtual qreal minimumLineSpacing(CollectionView* collectionView, int section);
    virtual qreal minimumInteritemSpacing(CollectionView* collectionView, int section);
    virtual QSizeF referenceSizeForHeader(CollectionView* collectionView, int section);
    virtual QSizeF referenceSizeForFooter(CollectionView* collectionView, int section);

    virtual void willDisplayCell(CollectionView* collectionView, ReusableView* cell, const IndexPath& indexPath) { }
    virtual void didSelectItem(CollectionView* collectionView, const IndexPath& indexPath) { }
    virtual void didScroll(CollectionView* collectionView) { }
};

} // namespace moxsdk
