/*
 * Declares a strip widget that keeps its own copy of the paging config, the title list and a
 * selected index starting at 0. It reports a tap on a title through titleTapped and gives each
 * title's rectangle and its own size hint for layout.
 */
#pragma once

#include "ReaderMoxSDK/platform/ui/paging/PagedTabConfig.h"

#include <QStringList>
#include <QWidget>

namespace moxsdk {

// The row of page titles with a line under the selected one.
class PageTitleStrip : public QWidget {
    Q_OBJECT
public:
    explicit PageTitleStrip(const PagedTabConfig& config, QWidget* parent = nullptr);

    void setTitles(const QStringList& titles);
    QStringList titles() const { return m_titles; }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    QRect titleRect(int index) const;
    QSize sizeHint() const override;

signals:
    void titleTapped(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PagedTabConfig m_config;
    QStringList m_titles;
    int m_selected = 0;
};

} // namespace moxsdk
