#pragma once

#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include <functional>

namespace moxsdk {

class TabBar;

// Screens side by side, one shown at a time above a tab bar. Its tabs are its
// children, in the order they were added; the first added is selected.
class TabBarController : public ViewController {
    Q_OBJECT
public:
    explicit TabBarController(QObject* parent = nullptr);

    // Replaces all tabs (the former ones are deleted).
    void setViewControllers(const QList<ViewController*>& controllers);
    const QList<ViewController*>& viewControllers() const { return childViewControllers(); }

    int selectedIndex() const { return static_cast<int>(childViewControllers().indexOf(m_selected.data())); }
    ViewController* selectedViewController() const { return m_selected; }
    // An index outside the tabs is ignored.
    void setSelectedIndex(int index);

    // Asked before a tapped tab is selected; a false answer keeps the
    // current tab. Selection from code is not asked.
    void setShouldSelect(std::function<bool(ViewController*)> shouldSelect) { m_shouldSelect = std::move(shouldSelect); }

    TabBar* tabBar();
    bool isTabBarHidden() const { return m_tabBarHidden; }
    void setTabBarHidden(bool hidden);
    // Whether the bar is drawn: hidden by request, or while the selected
    // tab's navigation stack holds a screen that hides the bottom bar.
    bool isTabBarVisible() const;
    void updateTabBarVisibility();

signals:
    void selectedIndexChanged(int index);

protected:
    void loadView() override;
    QList<ViewController*> childrenReceivingAppearance() const override;
    void didAddChild(ViewController* child) override;
    void didRemoveChild(ViewController* child) override;
    // Shows the tabs' items again, after a tab's root screen changed.
    void refreshTabs();
    // In place of the default of didRemoveChild: puts fresh at the index of
    // the tab that just left (which may be in its destructor, so is only
    // compared), shown when that one was.
    void replaceRemovedTab(ViewController* removed, ViewController* fresh, int index);

private:
    void handleTap(int index);
    void layoutContent();

    void select(ViewController* controller);

    QPointer<ViewController> m_selected;
    bool m_tabBarHidden = false;
    std::function<bool(ViewController*)> m_shouldSelect;
    TabBar* m_tabBar = nullptr;
    QWidget* m_content = nullptr;
};

} // namespace moxsdk
