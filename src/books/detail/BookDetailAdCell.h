#pragma once

#include "ReaderMoxSDK/storefront/cells/HostAdSlot.h"

#include "ReaderMoxSDK/core/models/BookDetailModel.h"

#include "ReaderMoxSDK/platform/ui/list/TableViewCell.h"

#include <functional>
#include <memory>

namespace moxsdk {

// An advertisement slot of the detail page, filled with the host's view and
// held as HostAdSlot says.
class BookDetailAdCell : public TableViewCell {
    Q_OBJECT
public:
    // Marks the host's view inside the cell.
    static constexpr int kAdViewTag = HostAdSlot::kAdViewTag;

    explicit BookDetailAdCell(QWidget* parent = nullptr);

    // Called with the slot's new height once the host has rendered its view.
    std::function<void(double)> updateAdHeight;

    const std::shared_ptr<BookDetailModel>& bookdetail() const { return m_bookdetail; }
    // Shows the module's view, or asks the host for one.
    void setBookdetail(std::shared_ptr<BookDetailModel> bookdetail);

    // The host's view the cell shows; none while empty.
    QWidget* adView() const { return m_slot.view(); }

    void prepareForReuse() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<BookDetailModel> m_bookdetail;
    HostAdSlot m_slot;
};

} // namespace moxsdk
