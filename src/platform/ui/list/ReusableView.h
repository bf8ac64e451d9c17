#pragma once

#include <QString>
#include <QWidget>

namespace moxsdk {

// A view a list hands out again once it has scrolled away: cells, headers and
// footers. The list calls prepareForReuse() before handing it out again.
class ReusableView : public QWidget {
    Q_OBJECT
public:
    explicit ReusableView(QWidget* parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString& identifier) { m_reuseIdentifier = identifier; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    virtual void prepareForReuse() { }

protected:
    virtual void selectionChanged() { update(); }

private:
    QString m_reuseIdentifier;
    bool m_selected = false;
};

} // namespace moxsdk
