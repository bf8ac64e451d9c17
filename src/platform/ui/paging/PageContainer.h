#pragma once

#include "ReaderMoxSDK/platform/ui/list/ScrollView.h"

#include <QHash>
#include <QPointer>

namespace moxsdk {

// Pages side by side, one screen wide each. A sideways drag past a quarter
// of the width turns to the neighbouring page; a shorter one snaps back.
class PageContainer : public ScrollView {
    Q_OBJECT
public:
    explicit PageContainer(QWidget* parent = nullptr);

    int pageCount() const { return m_count; }
    void setPageCount(int count);
    // The page's view; the container places it and the caller keeps owning it.
    void setPageView(int index, QWidget* view);
    int currentPage() const { return m_page; }
    void scrollToPage(int index, bool animated);
    // Pages at least partly in view.
    QList<int> visiblePages() const;

signals:
    // A drag turned to this page.
    void pageTurned(int index);

protected:
    void contentOffsetDidChange() override;
    void boundsSizeDidChange() override;

private:
    void placePages();
    void snap();

    int m_count = 0;
    int m_page = 0;
    QHash<int, QPointer<QWidget>> m_views;
};

} // namespace moxsdk
