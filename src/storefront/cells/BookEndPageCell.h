#pragma once

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

namespace moxsdk {

// The end-of-book banner: its content is its own, nothing is set on it.
class BookEndPageCell : public ReusableView {
    Q_OBJECT
public:
    explicit BookEndPageCell(QWidget* parent = nullptr);
};

} // namespace moxsdk
