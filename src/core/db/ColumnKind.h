#pragma once

namespace moxsdk {

// How a row property is stored. Integer and Boolean properties share the
// integer column form; Booleans are stored as 0 and 1.
enum class ColumnKind {
    Integer,
    Boolean,
    Double,
    Text,
};

} // namespace moxsdk
