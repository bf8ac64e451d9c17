#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

namespace moxsdk {

// The host's advertisement view of a list module. The module keeps it while
// the list's cells show it by turns, and deletes it with deleteLater() when
// it goes; a copy of the module shares it, and the last of them to go
// deletes it. Never in JSON.
class HostAdView {
public:
    QWidget* data() const { return m_kept->view; }
    bool isNull() const { return m_kept->view.isNull(); }

    // Keeps `view` from now on (a former view still alive is deleted); its
    // height has not been reported yet.
    void reset(QWidget* view);

    // The view reported its rendered height while no cell showed it: the
    // list has not laid the slot out at that height yet.
    bool heightPending() const { return m_kept->heightPending; }
    void setHeightPending(bool pending) { m_kept->heightPending = pending; }

private:
    struct Kept {
        Kept() = default;
        Kept(const Kept&) = delete;
        Kept& operator=(const Kept&) = delete;
        ~Kept();

        QPointer<QWidget> view;
        bool heightPending = false;
    };

    std::shared_ptr<Kept> m_kept = std::make_shared<Kept>();
};

} // namespace moxsdk
