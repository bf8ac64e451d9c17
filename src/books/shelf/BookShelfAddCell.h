#pragma once

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

class QLabel;

namespace moxsdk {

// The shelf's trailing tile that leads to the store front: a cover-sized
// box in the grid (containerView), a row with a line above it in the list
// (containerViewTwo, ivLine).
class BookShelfAddCell : public ReusableView {
    Q_OBJECT
public:
    explicit BookShelfAddCell(QWidget* parent = nullptr);

    QWidget* containerView() const { return m_containerView; }
    QWidget* containerViewTwo() const { return m_containerViewTwo; }
    QWidget* ivLine() const { return m_ivLine; }
    QLabel* ivCover() const { return m_ivCover; }

    // Grid or list look.
    void setGridMode(bool grid);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_containerView;
    QWidget* m_containerViewTwo;
    QWidget* m_ivLine;
    QLabel* m_ivCover;
    QLabel* m_listPlus;
    QLabel* m_listTitle;
};

} // namespace moxsdk
