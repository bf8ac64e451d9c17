#include "BookCityAdCell.h"

#include "bookcity/BookCityModuleItem.h"

#include "host/AdDelegates.h"
#include "host/KitHost.h"
#include "utils/ScreenConstants.h"

namespace {

constexpr double kNotRendered = 0.01;

bool isAdModule(const BookCityModel& module)
{
    const auto kind = bookCityModuleItem(module.moduleType);
    return kind == BookCityModuleItem::sdkAdvert || kind == BookCityModuleItem::sdkAdvertBold;
}

} // namespace

BookCityAdCell::BookCityAdCell(QWidget* parent)
    : ReusableView(parent)
{
}

std::optional<double> BookCityAdCell::slotHeight(QSize rendered, qreal slotWidth)
{
    if (rendered.width() <= 0 || rendered.height() < 0)
        return std::nullopt;
    return double(rendered.height()) / rendered.width() * slotWidth;
}

void BookCityAdCell::setBkModel(std::shared_ptr<BookCityModel> bkModel)
{
    if (bkModel != m_bkModel)
        m_slot.park();
    m_bkModel = std::move(bkModel);
    if (!m_bkModel || !isAdModule(*m_bkModel))
        return;
    if (m_bkModel->adHeight != kNotRendered && m_bkModel->adView) {
        m_slot.show(m_bkModel->adView);
        return;
    }
    BookCellAdDelegate* delegate = KitHost::shared().bookCellAdDelegate;
    if (!delegate)
        return;
    // A view that never rendered is replaced by the new request's.
    if (QWidget* unrendered = m_bkModel->adView) {
        m_slot.forget(unrendered);
        unrendered->deleteLater();
        m_bkModel->adView = nullptr;
    }
    const std::weak_ptr<BookCityModel> asking = m_bkModel;
    QPointer<BookCityAdCell> cell(this);
    RenderSuccess rendered = [cell, asking](QSize size) {
        const std::shared_ptr<BookCityModel> module = asking.lock();
        const std::optional<double> height = slotHeight(size, kScreenWidth() - 30);
        // A report for a module the list no longer holds, or one that
        // cannot be scaled, changes nothing.
        if (!module || !height)
            return;
        module->adHeight = *height;
        if (!cell)
            return;
        if (cell->m_requesting)
            cell->m_reportedWhileRequesting = true;
        else if (cell->updateAdHeight)
            cell->updateAdHeight(*height);
    };
    m_requesting = true;
    m_reportedWhileRequesting = false;
    QWidget* view = delegate->bookCellShowAdView(m_slot.from(), std::nullopt, std::move(rendered));
    m_requesting = false;
    if (view) {
        m_bkModel->adView = view;
        m_slot.show(view);
    }
    if (m_reportedWhileRequesting)
        updateWhenConfigured(asking);
}

void BookCityAdCell::updateWhenConfigured(const std::weak_ptr<BookCityModel>& module)
{
    // The host knew its size at once, while the list was still configuring
    // this cell: the slot opens on the next turn, once the list has set
    // updateAdHeight.
    QMetaObject::invokeMethod(
        this,
        [this, module] {
            const std::shared_ptr<BookCityModel> shown = module.lock();
            if (shown && shown == m_bkModel && updateAdHeight)
                updateAdHeight(shown->adHeight);
        },
        Qt::QueuedConnection);
}

void BookCityAdCell::prepareForReuse()
{
    m_slot.park();
    m_bkModel.reset();
    updateAdHeight = nullptr;
}

void BookCityAdCell::resizeEvent(QResizeEvent*)
{
    m_slot.layout();
}
