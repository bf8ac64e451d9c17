#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace moxsdk {

// Renders a widget as the phone would show it, at the screen's scale.
class Snapshot {
public:
    static QImage render(QWidget* widget);
    // Creates the folder when needed. Returns whether the file was written.
    static bool savePng(QWidget* widget, const QString& path);
};

} // namespace moxsdk
