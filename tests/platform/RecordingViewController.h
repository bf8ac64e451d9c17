/*
 * A test double for checking the order of appearance events across several controllers. All
 * instances can share one QStringList, so a test compares how their events interleave. The list
 * pointer is not owned and must outlive every recorder. lastAnimated keeps the flag of the most
 * recent event.
 */
#pragma once

#include "ReaderMoxSDK/platform/ui/ViewController.h"

#include <QStringList>

namespace moxsdk {

// Writes "name.event" into a shared log for every appearance event.
class RecordingViewController : public ViewController {
public:
    RecordingViewController(const QString& name, QStringList* log, QObject* parent = nullptr)
        : ViewController(parent)
        , m_name(name)
        , m_log(log)
    {
        setTitle(name);
    }

    QString name() const { return m_name; }
    bool lastAnimated() const { return m_lastAnimated; }

protected:
    void viewWillAppear(bool animated) override { record("willAppear", animated); }
    void viewDidAppear(bool animated) override { record("didAppear", animated); }
    void viewWillDisappear(bool animated) override { record("willDisappear", animated); }
    void viewDidDisappear(bool animated) override { record("didDisappear", animated); }

private:
    // The flag is stored before the log line, so lastAnimated always matches the newest entry.
    void record(const char* event, bool animated)
    {
        m_lastAnimated = animated;
        m_log->append(m_name + QLatin1Char('.') + QLatin1String(event));
    }

    QString m_name;
    QStringList* m_log;
    bool m_lastAnimated = false;
};

} // namespace moxsdk
