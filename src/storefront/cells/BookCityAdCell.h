#pragma once

#include "ReaderMoxSDK/storefront/cells/HostAdSlot.h"

#include "ReaderMoxSDK/core/models/BookCityModel.h"

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

#include <functional>
#include <memory>

namespace moxsdk {

// The advertisement slot of a module list: shows the host's view for an
// advertisement module, asked for through the facade's cell ad delegate and
// held as HostAdSlot says.
class BookCityAdCell : public ReusableView {
    Q_OBJECT
public:
    // Marks the host's view inside the cell.
    static constexpr int kAdViewTag = HostAdSlot::kAdViewTag;

    explicit BookCityAdCell(QWidget* parent = nullptr);

    // Called with the slot height when the view the cell shows has a
    // rendered height the list has not laid out yet.
    std::function<void(double)> updateAdHeight;

    const std::shared_ptr<BookCityModel>& bkModel() const { return m_bkModel; }
    // Shows the module's view, or asks the host for one.
    void setBkModel(std::shared_ptr<BookCityModel> bkModel);

    // The host's view the cell shows; none while empty.
    QWidget* adView() const { return m_slot.view(); }

    void prepareForReuse() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<BookCityModel> m_bkModel;
    HostAdSlot m_slot;
};

} // namespace moxsdk
