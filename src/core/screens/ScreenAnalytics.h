#pragma once

#include <QString>

class QWidget;

namespace moxsdk {

class BaseViewController;

// The automatic analytics of the kit's own screens: a screen view each time
// a kit screen appears, a click on each tap of an element on a kit screen.
// The host's own screens send nothing. Main thread only.
namespace ScreenAnalytics {

// The kit screen showing `element`: the screen whose view holds it (the
// screen on top, for an element of the kit's navigation or tab bar), else
// the nearest kit screen above; none for the host's own screens.
BaseViewController* screenOf(const QWidget* element);

// Sends the screen view of `screen` through the started analytics client.
void screenDidAppear(const BaseViewController& screen);
// Sends the click on `element` when it is on a kit screen.
void elementClicked(const QWidget* element, const QString& text);

// Listens to the taps the platform's buttons and cells report; once, from
// the first kit screen on.
void watchClicks();

} // namespace ScreenAnalytics

} // namespace moxsdk
