#pragma once

#include "ReaderMoxSDK/platform/ui/DelayedTask.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"

#include <optional>

namespace moxsdk {

class BaseNavController;
class BaseViewController;

namespace kit {

// The kit's tab bar: the shelf, the store front and the category index, each
// in a navigation controller of its own. Every time it is about to appear
// it fetches the service's configuration document for the reader.
class TabBarController : public moxsdk::TabBarController {
    Q_OBJECT
public:
    explicit TabBarController(QObject* parent = nullptr);

    std::optional<bool> isNavigationBarHidden() const { return m_isNavigationBarHidden; }
    void setIsNavigationBarHidden(std::optional<bool> hidden) { m_isNavigationBarHidden = hidden; }
    // The store-front channel to show the next time its tab appears; −1: none.
    int location() const { return m_location; }
    void setLocation(int location) { m_location = location; }

    // Selects the tab at once when the tabs exist, else 0.3 s later; when the
    // tabs are still not built then (a screen pushed over the tab bar keeps
    // its view unloaded), the wanted tab is kept until they are. An index
    // outside the tabs is ignored.
    void update(int selected);

    static constexpr int kDeferredSelectionMs = 300;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // A tab's stack that leaves (a host deleted it) is replaced at once by a
    // fresh one in its place, so the tabs' indexes never shift.
    void didRemoveChild(ViewController* child) override;

private:
    void addChildVCWithImg(BaseViewController* child, const QString& title, const QString& imageName,
        const QString& selectedImageName, int index);
    void dressTabRoot(BaseViewController* root, const QString& title, const QString& imageName,
        const QString& selectedImageName, int index);
    // The tab's root screen made afresh and dressed; null when it cannot be made.
    BaseViewController* newTabRoot(int index);
    // The tab's navigation stack around its root.
    BaseNavController* stackFor(BaseViewController* root, int index);
    // Gives the tab a fresh root of the same kind when a host deletes this one.
    void keepTabRoot(BaseNavController* navigation, BaseViewController* root, int index);
    void renewTabRoot(BaseNavController* navigation, int index);

    void selectWantedTab();

    // Each tab's stack at its tab's index; only compared.
    QList<QPointer<ViewController>> m_tabStacks;
    std::optional<bool> m_isNavigationBarHidden;
    int m_location = 0;
    // The tab asked for before the tabs existed, until it is selected.
    std::optional<int> m_wantedTab;
    DelayedTask m_deferredSelection;
};

} // namespace kit

} // namespace moxsdk
