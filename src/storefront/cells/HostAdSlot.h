#pragma once

#include <QPointer>
#include <QWidget>

class ViewController;

// The host's advertisement view inside one list cell. The view fills the
// cell while shown; when the cell moves on it is parked, hidden, with the
// list (its module keeps it), so a reloaded or reused cell shows it again
// without asking the host.
class HostAdSlot {
public:
    // Marks the host's view inside the cell.
    static constexpr int kAdViewTag = 16752;

    explicit HostAdSlot(QWidget* cell)
        : m_cell(cell)
    {
    }

    // The view the cell shows; none while empty.
    QWidget* view() const;
    void show(QWidget* view);
    // Takes the shown view out of the cell; without a list to keep it, it goes.
    void park();
    // Lets go of a view that is about to be deleted.
    void forget(QWidget* view);
    // The screen the host is told the view shows on.
    ViewController* from();
    // Keeps a shown view filling the cell.
    void layout();

private:
    QWidget* m_cell;
    QPointer<QWidget> m_view;
    QPointer<ViewController> m_fallbackFrom;
};
