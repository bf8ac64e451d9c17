#pragma once

namespace moxsdk {

class SqliteDatabase;
class TableSchema;

// Carries the rows of the newest database file of another schema version
// into a newly created table: columns both versions have keep their values,
// new columns take their defaults. Where the row type keeps a column unique,
// the later of two earlier rows with the same value wins. The earlier file
// is left in place.
bool carryRowsFromEarlierVersion(SqliteDatabase& database, const TableSchema& schema);

} // namespace moxsdk
