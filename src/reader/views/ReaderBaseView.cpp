#include "ReaderBaseView.h"

#include "foundation/NotificationCenter.h"
#include "utils/KitConstants.h"

ReaderBaseView::ReaderBaseView(QWidget* parent)
    : QWidget(parent)
    , m_imageColor(kColor4A)
    , m_textColor(kColor4A)
{
}

void ReaderBaseView::awakeFromNib()
{
    NotificationCenter::defaultCenter().addObserver(
        this, ChangeSkinColorNotification, [this](const Notification&) { changeBgColor(); });
}

void ReaderBaseView::changeBgColor() { }
