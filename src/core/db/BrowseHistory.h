#pragma once

#include <QObject>
#include <QString>

namespace moxsdk {

// A row of the browse history: one per book, shared by every device user.
struct BrowseHistory {
    Q_GADGET
    Q_CLASSINFO("table", "TavBrowseHistory")
    Q_CLASSINFO("version", "4")
    Q_CLASSINFO("unique", "bookId")
    Q_PROPERTY(qint64 bookId MEMBER bookId)
    Q_PROPERTY(QString bookName MEMBER bookName)
    Q_PROPERTY(qint64 updateTimeValue MEMBER updateTimeValue)

public:
    qint64 bookId = 0;
    QString bookName;
    // When the reader opened the book: milliseconds since 1970, whole seconds.
    qint64 updateTimeValue = 0;
};

} // namespace moxsdk
