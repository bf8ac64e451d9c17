#pragma once

#include "PhraseBank.h"

#include <QString>

namespace moxsdk {

// Chapter and volume names and chapter texts, made from the phrase bank.
// The same book and chapter always give the same text, so the catalogue can
// hold thousands of chapters without storing them.
class ChapterGenerator {
public:
    explicit ChapterGenerator(PhraseBank bank);

    // "第12章 夜雨故人"; index is 1-based.
    QString chapterName(qint64 bookId, int index) const;
    // "第三卷 江湖远"; volumeCode is 1-based.
    QString volumeName(qint64 bookId, int volumeCode) const;
    // The chapter as the service sends it: the chapter name, a blank line,
    // then paragraphs separated by line breaks or "<br>", a few indented with
    // ideographic spaces and a few blank lines between them.
    QString chapterText(qint64 bookId, int index) const;

    // Characters that are not white space.
    static int wordCount(const QString& text);
    // Chinese numerals for 1..9999.
    static QString chineseNumber(int number);

private:
    PhraseBank m_bank;
};

} // namespace moxsdk
