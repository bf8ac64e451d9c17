/*
 * Gives the default flow-layout answers. Each method ignores its section or index path and returns
 * the matching setting of the collection view it is given, so every section and item gets the same
 * values unless a subclass overrides them. rebuildLayout uses a plain instance of this class when
 * no delegate is set.
 */
#include "ReaderMoxSDK/platform/ui/list/CollectionViewDelegateFlowLayout.h"

#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"

namespace moxsdk {

QSizeF CollectionViewDelegateFlowLayout::sizeForItem(CollectionView* collectionView, const IndexPath&)
{
    return collectionView->itemSize();
}

QMarginsF CollectionViewDelegateFlowLayout::insetForSection(CollectionView* collectionView, int)
{
    return collectionView->sectionInset();
}

qreal CollectionViewDelegateFlowLayout::minimumLineSpacing(CollectionView* collectionView, int)
{
    return collectionView->minimumLineSpacing();
}

qreal CollectionViewDelegateFlowLayout::minimumInteritemSpacing(CollectionView* collectionView, int)
{
    return collectionView->minimumInteritemSpacing();
}

QSizeF CollectionViewDelegateFlowLayout::referenceSizeForHeader(CollectionView* collectionView, int)
{
    return collectionView->headerReferenceSize();
}

QSizeF CollectionViewDelegateFlowLayout::referenceSizeForFooter(CollectionView* collectionView, int)
{
    return collectionView->footerReferenceSize();
}

} // namespace moxsdk
