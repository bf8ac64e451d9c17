#pragma once

#include <QString>

// The per-user, per-book archive store under the kit's root folder.
class ArchiveBook {
public:
    // Deletes the current user's folder of the book with everything in it.
    static void removeBook(qint64 bookId);
};
