#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include "ReaderMoxSDK/platform/ui/list/ReusableView.h"

#include <QStringList>

class QLabel;

namespace moxsdk {

// A ranked book of the search page: the rank badge and the name.
class SearchItemCell : public ReusableView {
    Q_OBJECT
public:
    explicit SearchItemCell(QWidget* parent = nullptr);

    QLabel* lbIdx() const { return m_lbIdx; }
    QLabel* lbBookName() const { return m_lbBookName; }
    // The badge colours of ranks 1 to 6; further ranks take them again in turn.
    static const QStringList& colorPool();
    static QColor badgeColor(int idx);

    int idx() const { return m_idx; }
    // Shows rank idx + 1.
    void setIdx(int idx);
    const BookListModel& bkModel() const { return m_bkModel; }
    void setBkModel(const BookListModel& bkModel);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_lbIdx;
    QLabel* m_lbBookName;
    int m_idx = 0;
    BookListModel m_bkModel;
};

} // namespace moxsdk
