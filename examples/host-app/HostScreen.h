#pragma once

#include "ReaderMoxSDK/platform/ui/ViewController.h"

class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace moxsdk {

// The host app's own screen: one button for each way the host opens the kit,
// and the log of what the kit reports to the host.
class HostScreen : public ViewController {
    Q_OBJECT
public:
    explicit HostScreen(qint64 bookId, QObject* parent = nullptr);

    void appendLog(const QString& line);

signals:
    // Asks the host's tab bar to show the embedded store-front page.
    void embeddedHomeRequested();

protected:
    void loadView() override;

private:
    qint64 m_bookId;
    QSpinBox* m_book = nullptr;
    QLineEdit* m_address = nullptr;
    QPlainTextEdit* m_log = nullptr;
};

} // namespace moxsdk
