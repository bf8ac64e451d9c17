#pragma once

#include <QColor>
#include <QFont>

namespace moxsdk {

// How a paged tab controller shows its title strip.
struct PagedTabConfig {
    // The strip goes into the navigation bar (as the title view of the
    // controller's parent screen) instead of above the pages.
    bool titlesInNavigationBar = false;
    bool titlesCentred = true;
    int titleStripHeight = 44;
    int titleWidth = 60;
    QColor selectedTitleColor = Qt::black;
    QFont selectedTitleFont;
    QColor normalTitleColor = Qt::darkGray;
    QFont normalTitleFont;
    QColor indicatorColor = Qt::black;
    bool indicatorRoundedEnds = false;
    bool separatorHidden = false;
};

} // namespace moxsdk
