#pragma once

#include <QList>
#include <QString>

namespace moxsdk {

class BaseViewController;

// The entries of the shelf's "more" menu and what its customer-service
// entry reaches of the facade.
namespace BookShelfMenu {

enum Index { History = 0, Manage = 1, Layout = 2, Service = 3 };

struct Entry {
    QString title;
    QString imageName;
};

// History, manage, the other layout ("列表模式" from the grid, "书封模式" from
// the list) and, when the host allows it, customer service.
QList<Entry> entries(bool isVertical, bool isEnableService);

// The host's "enableService" option as the facade reads it; shown when the
// facade is not there yet.
bool isServiceEnabled();

// "Help" with the user, the partner and the time, when analytics has started.
void sendHelpEvent();

// The web page screen on the customer-service address, or none when the
// kit has no web page screen.
BaseViewController* customerServiceScreen();

} // namespace BookShelfMenu

} // namespace moxsdk
