#pragma once

#include "ReaderMoxSDK/platform/ui/refresh/RefreshComponent.h"

class QGraphicsOpacityEffect;

namespace moxsdk {

// Auto-loading footer below the content: it starts loading when the user
// scrolls it fully into view, until told there is no more data.
class RefreshFooter : public RefreshComponent {
    Q_OBJECT
public:
    static constexpr int kHeight = 44;

    // Replaces the scroll view's footer; the scroll view owns it.
    static RefreshFooter* install(ScrollView* scrollView, std::function<void()> handler);
    static RefreshFooter* of(ScrollView* scrollView);
    ~RefreshFooter() override;

    void endRefreshingWithNoMoreData();
    void resetNoMoreData();
    // Opacity follows how much of the footer has been pulled into view.
    void setAutomaticallyChangeAlpha(bool enabled);
    qreal alpha() const;

protected:
    void scrollViewDidScroll() override;
    void place() override;

private:
    explicit RefreshFooter(ScrollView* scrollView);
    void giveBackInset();
    qreal visibleFraction() const;
    void updateAlpha();

    QGraphicsOpacityEffect* m_opacity;
    bool m_automaticallyChangeAlpha = false;
};

} // namespace moxsdk
