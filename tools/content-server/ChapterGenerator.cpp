/*
 * Produces chapter names, volume names and chapter texts from a phrase bank deterministically.
 * Each call seeds a fresh SplitMix64 state from the book id, the index and a salt, so the same
 * arguments always draw the same phrases. Names, volume names and texts use different salts, so
 * their draws do not line up, and chapterText calls chapterName so the text opens with exactly
 * that name. wordCount and chineseNumber are static helpers for the records built around these
 * texts.
 */
#include "ChapterGenerator.h"

namespace moxsdk {

namespace {

// SplitMix64: a small, fully specified generator, so texts are the same on
// every machine and library.
class Random {
public:
    explicit Random(quint64 seed)
        : m_state(seed)
    {
    }

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Maps a draw to 0..bound-1 by remainder; a bound of zero or less yields 0 instead of dividing
    // by zero.
    int below(int bound) { return bound <= 0 ? 0 : int(next() % quint64(bound)); }
    // An empty list still reaches at(0), so each list passed here needs at least one entry.
    const QString& pick(const QStringList& list) { return list.at(below(int(list.size()))); }

private:
    quint64 m_state;
};

quint64 seedOf(qint64 bookId, int index, quint64 salt)
{
    // The book id goes in the high 32 bits, the index in the low bits and the salt in the top
    // byte, so the three kinds of draw for one chapter start from different states.
    return (quint64(bookId) << 32) ^ quint64(index) ^ (salt << 56);
}

} // namespace

ChapterGenerator::ChapterGenerator(PhraseBank bank)
    : m_bank(std::move(bank))
{
}

QString ChapterGenerator::chapterName(qint64 bookId, int index) const
{
    Random random(seedOf(bookId, index, 1));
    QString title = random.pick(m_bank.titleWords);
    // On average half the names get a second title word.
    if (random.below(2) == 1)
        title += random.pick(m_bank.titleWords);
    // For index 12 this gives "第12章 " followed by one or two title words.
    return QStringLiteral("第%1章 %2").arg(index).arg(title);
}

QString ChapterGenerator::volumeName(qint64 bookId, int volumeCode) const
{
    Random random(seedOf(bookId, volumeCode, 2));
    // Volume numbers are written in Chinese numerals, while chapter numbers stay in digits.
    return QStringLiteral("第%1卷 %2").arg(chineseNumber(volumeCode), random.pick(m_bank.volumeWords));
}

QString ChapterGenerator::chapterText(qint64 bookId, int index) const
{
    Random random(seedOf(bookId, index, 3));
    // The hero depends only on the book id, so all chapters of a book share a hero; the companion
    // is drawn per chapter.
    const QString hero = m_bank.heroes.at(int(quint64(bookId) % quint64(m_bank.heroes.size())));
    const QString companion = random.pick(m_bank.companions);
    // Each replace draws once, so a repeated placeholder gets the same word within a sentence.
    // Draws happen even when a placeholder is absent, so changing this order changes all later
    // text for every chapter.
    auto fill = [&](QString sentence) {
        sentence.replace(QStringLiteral("{A}"), hero);
        sentence.replace(QStringLiteral("{B}"), companion);
        sentence.replace(QStringLiteral("{P}"), random.pick(m_bank.places));
        sentence.replace(QStringLiteral("{T}"), random.pick(m_bank.times));
        return sentence;
    };

    QString text = chapterName(bookId, index) + QStringLiteral("\n\n");
    // Between 26 and 39 paragraphs.
    const int paragraphs = 26 + random.below(14);
    for (int p = 0; p < paragraphs; ++p) {
        QString paragraph;
        // On average two paragraphs in five are a line of speech.
        if (random.below(5) < 2) {
            const QString speaker = random.below(2) == 0 ? hero : companion;
            paragraph = speaker + random.pick(m_bank.speechVerbs) + QStringLiteral("：“")
                + random.pick(m_bank.dialogue) + QStringLiteral("”");
            if (random.below(2) == 0)
                paragraph += fill(random.pick(m_bank.narration));
        } else {
            // Neighbouring sentences of the list from a random start, so a
            // paragraph never repeats a sentence.
            const int sentences = 2 + random.below(4);
            const int start = random.below(int(m_bank.narration.size()));
            // The s < size bound keeps a list shorter than the sentence count from wrapping round
            // to a repeated sentence.
            for (int s = 0; s < sentences && s < m_bank.narration.size(); ++s)
                paragraph += fill(m_bank.narration.at((start + s) % m_bank.narration.size()));
        }
        // Some paragraphs arrive indented, some separated by "<br>" or a blank
        // line: the client normalises all of them.
        if (random.below(6) == 0)
            paragraph.prepend(QStringLiteral("\u3000\u3000"));
        text += paragraph;
        // No separator follows the last paragraph, so the text ends with paragraph content.
        if (p + 1 < paragraphs) {
            const int separator = random.below(8);
            // One separator in eight is "<br>", one in eight is a blank line, and the rest are a
            // single newline.
            text += separator == 0 ? QStringLiteral("<br>") : separator == 1 ? QStringLiteral("\n\n") : QStringLiteral("\n");
        }
    }
    return text;
}

int ChapterGenerator::wordCount(const QString& text)
{
    int count = 0;
    // Counts UTF-16 units but skips the low half of each surrogate pair, so a character outside
    // the BMP counts once; every Chinese character and punctuation mark counts one.
    for (const QChar c : text) {
        if (!c.isSpace() && !c.isLowSurrogate())
            ++count;
    }
    return count;
}

QString ChapterGenerator::chineseNumber(int number)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    static const QString units[] = { QString(), QStringLiteral("十"), QStringLiteral("百"), QStringLiteral("千") };
    // Outside 1..9999 the number is returned in Arabic digits.
    if (number <= 0 || number > 9999)
        return QString::number(number);
    QString result;
    bool pendingZero = false;
    // Walks from thousands down to units; pendingZero remembers a gap so one 零 goes before the
    // next non-zero digit: 1005 gives 一千零五 and 110 gives 一百一十.
    for (int position = 3; position >= 0; --position) {
        int divisor = 1;
        for (int i = 0; i < position; ++i)
            divisor *= 10;
        const int digit = (number / divisor) % 10;
        if (digit == 0) {
            // Zeros before the first digit set nothing because result is still empty, and trailing
            // zeros emit nothing because no later digit follows.
            pendingZero = !result.isEmpty();
            continue;
        }
        if (pendingZero)
            result += digits.at(0);
        pendingZero = false;
        // 10..19 read 十, 十一 ... rather than 一十.
        if (!(digit == 1 && position == 1 && result.isEmpty()))
            result += digits.at(digit);
        result += units[position];
    }
    return result;
}

} // namespace moxsdk
