#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include <QList>

#include <optional>

namespace moxsdk {

// The "category" file: the sub-categories a list of finished books offers in
// its filter, kept from the last fetch so the filter fills at once.
namespace CategoryArchive {

// None when the file is missing, damaged or holds no list of records.
std::optional<QList<BookListModel>> read();
// Replaces the file; false when it could not be written.
bool write(const QList<BookListModel>& categorys);

} // namespace CategoryArchive

} // namespace moxsdk
