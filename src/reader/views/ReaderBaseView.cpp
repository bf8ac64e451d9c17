/*
 * Gives the reader's menu views their chrome colours and ties a recolouring hook to theme changes.
 * Subclasses override changeBgColor, and the observer reaches their override through virtual
 * dispatch.
 */
#include "ReaderMoxSDK/reader/views/ReaderBaseView.h"

#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"

#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"
#include "ReaderMoxSDK/core/screens/ViewExtensions.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

namespace moxsdk {

// Image and text colours start from the kit constant; the other three take the member defaults.
ReaderBaseView::ReaderBaseView(QWidget* parent)
    : QWidget(parent)
    , m_imageColor(kColor4A)
    , m_textColor(kColor4A)
{
}

BookReaderViewController* ReaderBaseView::pageVC() const
{
    // qobject_cast yields null when the enclosing screen is not a reading screen.
    return qobject_cast<BookReaderViewController*>(currentVC(this));
}

void ReaderBaseView::awakeFromNib()
{
    // Each call adds one more observer.
    NotificationCenter::defaultCenter().addObserver(
        this, ChangeSkinColorNotification, [this](const Notification&) { changeBgColor(); });
}

void ReaderBaseView::changeBgColor() { }

} // namespace moxsdk
