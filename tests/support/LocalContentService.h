#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace moxsdk {

// Runs the local content service for one test fixture: started on a free
// 127.0.0.1 port with the sample catalogue (or the data folder given),
// stopped by the destructor. The control calls block with a bounded wait.
class LocalContentService {
public:
    explicit LocalContentService(const QString& dataFolder = QString());
    ~LocalContentService();
    LocalContentService(const LocalContentService&) = delete;
    LocalContentService& operator=(const LocalContentService&) = delete;

    bool isRunning() const;
    // "http://127.0.0.1:PORT"
    QString baseUrl() const;

    // Sets the fault of a path prefix: {"path", "params", "delayMs",
    // "httpStatus", "malformed", "code", "msg", "emptyList"}; "params" limits
    // it to requests carrying those parameter values. A fault that changes
    // nothing clears that prefix and parameters.
    void setFault(const QJsonObject& fault);
    // Clears faults, collected events, the request log, shelves and users.
    void reset();
    // The analytics events the collector received, oldest first.
    QJsonArray collected();
    // The recent requests ({"method", "path", "query", "params", "body", "time"}), oldest first.
    QJsonArray requests();

    // Writes into `folder` a copy of the sample data whose catalogue holds
    // `bookCount` books: the sample books, then copies of them under new ids
    // from 9001 with numbered names and the same covers. False when a file
    // could not be written.
    static bool writeCatalogue(const QString& folder, int bookCount);

private:
    QJsonArray controlList(const QString& name);

    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

} // namespace moxsdk
