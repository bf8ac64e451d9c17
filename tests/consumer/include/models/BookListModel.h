#pragma once

// The host's own book record, under the same file name as the kit's model.
#include <QString>

struct BookListModel {
    qint64 bookId = 0;
    QString bookName;
    QString address() const;
};
