#include "BookDetailAdCell.h"

#include "cells/BookCityAdCell.h"

#include "host/AdDelegates.h"
#include "host/KitHost.h"
#include "screens/ViewExtensions.h"
#include "utils/ScreenConstants.h"

namespace {

constexpr double kNotRendered = 0.01;

} // namespace

BookDetailAdCell::BookDetailAdCell(QWidget* parent)
    : TableViewCell(parent)
{
}

QWidget* BookDetailAdCell::adView() const
{
    return m_adView && m_adView->parentWidget() == this ? m_adView.data() : nullptr;
}

void BookDetailAdCell::setBookdetail(std::shared_ptr<BookDetailModel> bookdetail)
{
    if (bookdetail != m_bookdetail)
        parkAdView();
    m_bookdetail = std::move(bookdetail);
    if (!m_bookdetail)
        return;
    if (m_bookdetail->adHeight != kNotRendered && m_bookdetail->adView) {
        show(m_bookdetail->adView);
        return;
    }
    BookCellAdDelegate* delegate = KitHost::shared().bookCellAdDelegate;
    if (!delegate)
        return;
    // A view that never rendered is replaced by the new request's.
    if (QWidget* unrendered = m_bookdetail->adView) {
        if (unrendered == m_adView)
            m_adView = nullptr;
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
    QWidget* view = delegate->bookCellShowAdView(from(), std::nullopt, std::move(rendered));
    parkAdView();
    if (!view)
        return;
    m_bookdetail->adView = view;
    show(view);
}

void BookDetailAdCell::show(QWidget* view)
{
    if (adView() == view)
        return;
    parkAdView();
    m_adView = view;
    view->setProperty("tag", kAdViewTag);
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
}

void BookDetailAdCell::parkAdView()
{
    QWidget* view = adView();
    m_adView = nullptr;
    if (!view)
        return;
    view->hide();
    // The table keeps the view for its module; without a table it goes.
    if (QWidget* keeper = parentWidget())
        view->setParent(keeper);
    else
        view->deleteLater();
}

ViewController* BookDetailAdCell::from()
{
    if (ViewController* owner = currentVC(this))
        return owner;
    if (!m_fallbackFrom)
        m_fallbackFrom = new ViewController(this);
    return m_fallbackFrom;
}

void BookDetailAdCell::prepareForReuse()
{
    parkAdView();
    m_bookdetail.reset();
    updateAdHeight = nullptr;
}

void BookDetailAdCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    if (QWidget* view = adView())
        view->setGeometry(rect());
}
