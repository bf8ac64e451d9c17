#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace moxsdk {

class Animation;
class KDFilterView;

// The drop-down of a category list: covers the list, dims it with a mask
// and shows the filter panel at its top. A tap on the mask folds the panel
// away. The panel is never taller than the drop-down; what does not fit
// scrolls inside it.
class KDDropView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultHeight = 310;
    static constexpr int kFoldMs = 200;

    // The callback is kept for the owner; the view itself never calls it.
    KDDropView(const QRect& frame, std::function<void(int, int)> selectClosure, QWidget* parent = nullptr);

    QWidget* maskViewSS() const { return m_maskViewSS; }
    bool isSelected() const { return m_isSelected; }
    int dropViewHeight() const { return m_dropViewHeight; }
    KDFilterView* filterView() const { return m_filterView; }

    const QList<BookListModel>& categorys() const { return m_categorys; }
    // Sets the open height for one chip row per four, "全部" included.
    void setCategorys(const QList<BookListModel>& categorys);

    // Opens (true) or closes (false) at once.
    void showMenu(bool show);
    // The mask's tap: the dimming goes at once, the panel folds in 0.2 s.
    void tapAction();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setMaskView();
    // The panel's height when open: its whole height, or the drop-down's.
    int openHeight() const;

    QPointer<QWidget> m_maskViewSS;
    bool m_isSelected = false;
    int m_dropViewHeight = kDefaultHeight;
    KDFilterView* m_filterView;
    std::function<void(int, int)> m_selectClosure;
    QList<BookListModel> m_categorys;
    QPointer<Animation> m_fold;
};

} // namespace moxsdk
