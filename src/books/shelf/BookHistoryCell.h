#pragma once

#include "ReaderMoxSDK/platform/ui/list/TableViewCell.h"

class QLabel;

namespace moxsdk {

// A book of the browse history: its name.
class BookHistoryCell : public TableViewCell {
    Q_OBJECT
public:
    explicit BookHistoryCell(QWidget* parent = nullptr);

    QLabel* lbBookName() const { return m_lbBookName; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_lbBookName;
};

} // namespace moxsdk
