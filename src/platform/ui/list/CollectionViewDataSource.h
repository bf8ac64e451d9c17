#pragma once

#include "ReaderMoxSDK/platform/ui/list/LayoutAttributes.h"

namespace moxsdk {

class CollectionView;
class ReusableView;

// What a collection view shows. Usually a screen; the view holds it weakly.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int numberOfSections(CollectionView* collectionView) { return 1; }
    virtual int numberOfItems(CollectionView* collectionView, int section) = 0;
    // Usually a dequeued cell; null leaves the place empty.
    virtual ReusableView* cellForItem(CollectionView* collectionView, const IndexPath& indexPath) = 0;
    // A section's header or footer (indexPath.row is 0).
    virtual ReusableView* viewForSupplementaryElement(CollectionView* collectionView, ElementKind kind, const IndexPath& indexPath)
    {
        return nullptr;
    }
};

} // namespace moxsdk
