/*
 * Text helpers for chapter content. repairChapterContent reshapes raw text into indented
 * paragraphs, and subscript cuts out a range of user-perceived characters by mapping character
 * indexes to UTF-16 offsets through grapheme boundaries.
 */
#include "ReaderMoxSDK/core/utils/ChapterText.h"

#include <QList>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace moxsdk {

QString repairChapterContent(const QString& text)
{
    // Inside the brackets "|" is a literal bar, not alternation, so bars are collapsed to one
    // space together with spaces and ideographic spaces.
    static const QRegularExpression spaceRun(QStringLiteral("[\u3000| ]+"));
    static const QString indent = QStringLiteral("\u3000\u3000");

    QString withBreaks = text;
    withBreaks.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    const QStringList lines = withBreaks.split(QLatin1Char('\n'));

    QString result;
    result.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming first removes white space at the edges, ideographic spaces included, so
        // spaceRun only ever acts on inner runs.
        QString line = lines.at(i).trimmed();
        line.remove(QLatin1Char('\r'));
        line.replace(spaceRun, QStringLiteral(" "));
        if (line.isEmpty())
            continue;
        result += indent;
        result += line;
        if (i != lines.size() - 1)
            result += QLatin1Char('\n');
    }
    if (result.endsWith(QLatin1Char('\n')))
        result.chop(1);
    return result;
}

QString subscript(const QString& text, qsizetype lower, qsizetype upper)
{
    // UTF-16 offsets of every character boundary, the end included.
    QList<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // Each boundary after the start is recorded, so boundaries[k] is the end offset of character
    // k. For "a😀b" the list is 1, 3, 4.
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary())
        boundaries.append(at);
    const qsizetype count = boundaries.size();
    const qsizetype from = std::clamp<qsizetype>(lower, 0, count);
    const qsizetype to = std::clamp<qsizetype>(upper, 0, count);
    if (from >= to)
        return QString();
    // Character `from` begins where character from−1 ends. With "a😀b", lower 1 and upper 2 give
    // start 1 and length 3−1, which is the emoji alone.
    const qsizetype start = from == 0 ? 0 : boundaries.at(from - 1);
    return text.mid(start, boundaries.at(to - 1) - start);
}

} // namespace moxsdk
