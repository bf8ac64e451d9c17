#include "ReaderMoxSDK/storefront/cells/BookCityAdCell.h"

#include "ReaderMoxSDK/storefront/bookcity/BookCityModuleItem.h"

#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

namespace moxsdk {

namespace {

bool isAdModule(const BookCityModel& module)
{
    const auto kind = bookCityModuleItem(module.moduleType);
    return kind == BookCityModuleItem::sdkAdvert || kind == BookCityModuleItem::sdkAdvertBold;
}

} // namespace

BookCityAdCell::BookCityAdCell(QWidget* parent)
    : ReusableView(parent)
    , m_slot(this, [this](double height) {
        if (updateAdHeight)
            updateAdHeight(height);
    })
{
}

void BookCityAdCell::setBkModel(std::shared_ptr<BookCityModel> bkModel)
{
    m_bkModel = std::move(bkModel);
    if (!m_bkModel || !isAdModule(*m_bkModel)) {
        m_slot.release();
        return;
    }
    // The slot is as wide as the cell: the screen less its two margins.
    m_slot.present(m_bkModel, kScreenWidth() - 30);
}

void BookCityAdCell::prepareForReuse()
{
    // The view stays in the cell until the cell is given a module: most
    // often the list hands it the same one again.
    m_bkModel.reset();
    updateAdHeight = nullptr;
}

void BookCityAdCell::resizeEvent(QResizeEvent*)
{
    m_slot.layout();
}

} // namespace moxsdk
