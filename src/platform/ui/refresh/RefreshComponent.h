#pragma once

#include "ReaderMoxSDK/platform/ui/list/ScrollView.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;

namespace moxsdk {

// The shared part of the pull-down header and the loading footer: a strip
// outside the content that follows the scroll view, a state with a title per
// state, and the handler that runs when refreshing starts.
class RefreshComponent : public QWidget {
    Q_OBJECT
public:
    enum class State { Idle, Pulling, Refreshing, NoMoreData };

    ~RefreshComponent() override;

    State state() const { return m_state; }
    bool isRefreshing() const { return m_state == State::Refreshing; }
    void setRefreshingHandler(std::function<void()> handler) { m_handler = std::move(handler); }
    QString title(State state) const { return m_titles.value(state); }
    void setTitle(const QString& title, State state);
    QLabel* stateLabel() const { return m_stateLabel; }
    ScrollView* scrollView() const { return m_scrollView; }

    // Enters the refreshing state and runs the handler.
    void beginRefreshing();
    void endRefreshing();

signals:
    void stateChanged(RefreshComponent::State state);

protected:
    RefreshComponent(ScrollView* scrollView, int height);

    void setState(State state);
    virtual void stateDidChange(State previous) { }
    virtual void scrollViewDidScroll() { }
    virtual void scrollViewDidEndDragging() { }
    // Moves the strip to its place in the scroll view's viewport.
    virtual void place() = 0;

private:
    QPointer<ScrollView> m_scrollView;
    QLabel* m_stateLabel;
    State m_state = State::Idle;
    QHash<State, QString> m_titles;
    std::function<void()> m_handler;
};

} // namespace moxsdk
