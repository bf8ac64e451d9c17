#pragma once

// A position in a sectioned list: the section and the row (a collection
// view's item) within it.
struct IndexPath {
    int section = 0;
    int row = 0;

    int item() const { return row; }
    friend bool operator==(const IndexPath&, const IndexPath&) = default;
};
