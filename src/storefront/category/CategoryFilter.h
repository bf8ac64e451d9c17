#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace moxsdk {

// The filter a category list sends with each page: the status ("bookStatue":
// "" all, "03" finished, "01" serializing) and the word-count bounds, in the
// service's units of 10,000 words.
struct CategoryFilter {
    static constexpr const char* kFinished = "03";
    static constexpr const char* kSerializing = "01";
    static constexpr int kNoUpperBound = 100000;

    QString bookStatus;
    int startWord = 0;
    int endWord = kNoUpperBound;

    // The ranges of the panel's word-count buttons, in button order.
    static const QList<QPair<int, int>>& wordsCount();

    // The filter of a list of finished books sends the finished status from
    // its first page on.
    static CategoryFilter initial(bool isOver);
    // Takes the panel's confirmation: status index 0 (none chosen) is all
    // books, 1 finished, 2 and above serializing; word-count index 0 is no
    // bound, 1 to 4 the ranges. A list of finished books stays finished.
    void confirm(int statusIndex, int wordCountIndex, bool isOver);

    // Tells filters apart for the paging of the list.
    QString key() const;

    bool operator==(const CategoryFilter&) const = default;
};

} // namespace moxsdk
