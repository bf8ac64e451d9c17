#pragma once

#include "ReaderMoxSDK/core/models/BillBoard.h"

#include "ReaderMoxSDK/platform/ui/list/TableViewCell.h"

class QLabel;

namespace moxsdk {

class ImageView;

// A billboard row of the rank page: its name, and while it is the chosen
// billboard a marker, a bold name and a grey ground.
class BookRankCategoryCell : public TableViewCell {
    Q_OBJECT
public:
    explicit BookRankCategoryCell(QWidget* parent = nullptr);

    ImageView* ivIcon() const { return m_ivIcon; }
    QWidget* containerView() const { return m_containerView; }
    QLabel* lbRank() const { return m_lbRank; }

    const BillBoard& billBoard() const { return m_billBoard; }
    void setBillBoard(const BillBoard& billBoard);
    bool isChosen() const { return m_chosen; }
    void setChosen(bool chosen);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView* m_ivIcon;
    QWidget* m_containerView;
    QLabel* m_lbRank;
    BillBoard m_billBoard;
    bool m_chosen = false;
};

} // namespace moxsdk
