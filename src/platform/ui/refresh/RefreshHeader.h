#pragma once

#include "ReaderMoxSDK/platform/ui/refresh/RefreshComponent.h"

#include <QDateTime>

namespace moxsdk {

// Pull-down header: dragged (or wheeled) past the top by its own height, it
// refreshes when let go, staying in view until endRefreshing().
class RefreshHeader : public RefreshComponent {
    Q_OBJECT
public:
    static constexpr int kHeight = 54;

    // Replaces the scroll view's header; the scroll view owns it.
    static RefreshHeader* install(ScrollView* scrollView, std::function<void()> handler);
    static RefreshHeader* of(ScrollView* scrollView);

    QLabel* lastUpdatedTimeLabel() const { return m_lastUpdatedTimeLabel; }
    void setLastUpdatedTimeHidden(bool hidden);

protected:
    void stateDidChange(State previous) override;
    void scrollViewDidScroll() override;
    void scrollViewDidEndDragging() override;
    void place() override;

private:
    explicit RefreshHeader(ScrollView* scrollView);
    void updateLastUpdatedTime();

    QLabel* m_lastUpdatedTimeLabel;
    bool m_lastUpdatedTimeHidden = false;
    QDateTime m_lastUpdated;
};

} // namespace moxsdk
