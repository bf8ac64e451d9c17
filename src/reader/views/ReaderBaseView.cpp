#include "ReaderBaseView.h"

#include "screen/BookReaderViewController.h"

#include "foundation/NotificationCenter.h"
#include "screens/ViewExtensions.h"
#include "utils/KitConstants.h"

ReaderBaseView::ReaderBaseView(QWidget* parent)
    : QWidget(parent)
    , m_imageColor(kColor4A)
    , m_textColor(kColor4A)
{
}

BookReaderViewController* ReaderBaseView::pageVC() const
{
    return qobject_cast<BookReaderViewController*>(currentVC(this));
}

void ReaderBaseView::awakeFromNib()
{
    NotificationCenter::defaultCenter().addObserver(
        this, ChangeSkinColorNotification, [this](const Notification&) { changeBgColor(); });
}

void ReaderBaseView::changeBgColor() { }
