#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>

namespace moxsdk {

// A Chinese chapter of about `length` characters, the same for the same
// length: paragraphs opened with a tab, sentences with commas, full stops,
// quotes and brackets, as real chapters have them.
inline QString generateChapter(int length)
{
    static const QStringList phrases = {
        QStringLiteral("雨是从傍晚开始下的"), QStringLiteral("檐下的铜铃被风吹得叮当作响"),
        QStringLiteral("她把最后一摞旧书搬进铺子"), QStringLiteral("那人披着一件湿透的蓑衣"),
        QStringLiteral("街上的灯一盏一盏亮了起来"), QStringLiteral("周伯是个热心肠的老人"),
        QStringLiteral("书页之间夹着一张对折的素笺"), QStringLiteral("窗外忽然传来一声轻响"),
        QStringLiteral("《山河志》是前朝的地理图志"), QStringLiteral("（后来她常常想起那个晚上）"),
        QStringLiteral("城西的归云楼烧了大半夜"), QStringLiteral("他压低了斗笠，只露出一截下巴"),
    };
    static const QStringList speech = {
        QStringLiteral("“掌柜的，且慢！”"), QStringLiteral("“劳驾，替我收着这个。”"),
        QStringLiteral("“本店只收旧书。”"), QStringLiteral("“三日之后，我来取。”"),
    };
    static const QStringList stops = { QStringLiteral("，"), QStringLiteral("。"), QStringLiteral("；"),
        QStringLiteral("！"), QStringLiteral("？"), QStringLiteral("、") };

    std::mt19937 random { std::uint32_t(length) };
    auto pick = [&random](const QStringList& list) { return list.at(int(random() % list.size())); };
    QString text;
    text.reserve(length + 200);
    while (text.size() < length) {
        text += u'\t';
        const int sentences = 3 + int(random() % 6);
        for (int i = 0; i < sentences; ++i) {
            text += random() % 4 == 0 ? pick(speech) : pick(phrases) + pick(stops);
        }
        text += QStringLiteral("。\n");
    }
    return text;
}

} // namespace moxsdk
