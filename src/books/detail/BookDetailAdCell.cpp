#include "BookDetailAdCell.h"

#include "cells/BookCityAdCell.h"

#include "host/AdDelegates.h"
#include "host/KitHost.h"
#include "utils/ScreenConstants.h"

namespace {

constexpr double kNotRendered = 0.01;

} // namespace

BookDetailAdCell::BookDetailAdCell(QWidget* parent)
    : TableViewCell(parent)
{
}

void BookDetailAdCell::setBookdetail(std::shared_ptr<BookDetailModel> bookdetail)
{
    if (bookdetail != m_bookdetail)
        m_slot.park();
    m_bookdetail = std::move(bookdetail);
    if (!m_bookdetail)
        return;
    if (m_bookdetail->adHeight != kNotRendered && m_bookdetail->adView) {
        m_slot.show(m_bookdetail->adView);
        return;
    }
    BookCellAdDelegate* delegate = KitHost::shared().bookCellAdDelegate;
    if (!delegate)
        return;
    // A view that never rendered is replaced by the new request's.
    if (QWidget* unrendered = m_bookdetail->adView) {
        m_slot.forget(unrendered);
        unrendered->deleteLater();
        m_bookdetail->adView = nullptr;
    }
    const std::weak_ptr<BookDetailModel> asking = m_bookdetail;
    QPointer<BookDetailAdCell> cell(this);
    RenderSuccess rendered = [cell, asking](QSize size) {
        const std::shared_ptr<BookDetailModel> module = asking.lock();
        // A size without width cannot be scaled: the slot keeps its height.
        const std::optional<double> height = BookCityAdCell::slotHeight(size, kScreenWidth());
        if (!module || !height)
            return;
        module->adHeight = *height;
        if (cell && cell->m_bookdetail == module && cell->updateAdHeight)
            cell->updateAdHeight(*height);
    };
    QWidget* view = delegate->bookCellShowAdView(m_slot.from(), std::nullopt, std::move(rendered));
    m_slot.park();
    if (!view)
        return;
    m_bookdetail->adView = view;
    m_slot.show(view);
}

void BookDetailAdCell::prepareForReuse()
{
    m_slot.park();
    m_bookdetail.reset();
    updateAdHeight = nullptr;
}

void BookDetailAdCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    m_slot.layout();
}
