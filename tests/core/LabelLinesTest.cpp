/*
 * Tests the label line helpers: getLinesArrayOfLabelRows splits text into the rows it takes at a
 * given width, and setReadMore shortens a three-line label whose text runs past three rows so that
 * it ends in a tail with its own smaller grey format. The last test checks that the scroll-view
 * refresh helpers attach a header and a footer to a table, and that the header's refresh runs the
 * given callback.
 */
#include "ReaderMoxSDK/core/utils/LabelLines.h"
#include "ReaderMoxSDK/core/utils/ScrollViewRefresh.h"

#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshFooter.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshHeader.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// Every measurement in this file uses this width, so the wrap points in the cut test depend on it.
constexpr qreal kIntroWidth = 335; // a 375-point screen less 40

const QString kSentence = QStringLiteral("少年出山，一路斩妖除魔，终成一代宗师，名震天下。");

// A label with `lines` hard-broken lines of the given text each.
QString linesOf(const QString& line, int lines)
{
    QStringList parts;
    for (int i = 0; i < lines; ++i)
        parts.append(line);
    // Joining with newlines puts lines - 1 breaks between the copies, so linesOf(x, 3) is three
    // rows with two breaks, and 0 copies give an empty string.
    return parts.join(u'\n');
}

// The caller owns the returned label. Three lines is the collapsed size that setReadMore measures
// against.
AttributedLabel* collapsedLabel(const QString& text)
{
    auto* label = new AttributedLabel;
    label->setNumberOfLines(3);
    label->setText(text);
    return label;
}

TEST(LabelLines, MeasuresInTheIntroductionStyleAndKeepsHardBreaks)
{
    EXPECT_TRUE(getLinesArrayOfLabelRows(QString(), kIntroWidth).isEmpty());
    // Each hard-broken row keeps its trailing newline and the last row has none, so joining the
    // rows gives back the text.
    EXPECT_EQ(getLinesArrayOfLabelRows(linesOf("短", 3), kIntroWidth), (QStringList { "短\n", "短\n", "短" }));
    // Four sentences run past one row at this width. The join check shows that wrapping drops no
    // characters.
    const QStringList wrapped = getLinesArrayOfLabelRows(kSentence.repeated(4), kIntroWidth);
    EXPECT_GT(wrapped.size(), 2);
    EXPECT_EQ(wrapped.join(QString()), kSentence.repeated(4));
}

TEST(LabelLines, ThreeLinesOrFewerStayAsTheyAre)
{
    std::unique_ptr<AttributedLabel> label(collapsedLabel(linesOf("短", 3)));
    setReadMore(label.get(), kIntroWidth);
    EXPECT_EQ(label->text(), linesOf("短", 3));
    // When nothing is cut, the label lets mouse events pass through it.
    EXPECT_TRUE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(LabelLines, FourLinesShowThreeWithTheReadMoreTail)
{
    struct Case {
        QString text;
        QString expected;
    };
    const QString third = QStringLiteral("第三行有十二个字的内容啊啊");
    // Only a third row longer than 8 characters is cut. One of exactly 8 keeps everything, so the
    // tail is simply appended.
    const Case cases[] = {
        // A short last line keeps all of its characters.
        { linesOf("短", 4), "短\n短\n短...查看更多" },
        // A longer one gives up its last 8 characters for the tail.
        { "一\n二\n" + third + "\n四", "一\n二\n" + third.left(third.size() - 8) + "...查看更多" },
        // Exactly 8 characters are not cut.
        { "一\n二\n八个字八个字八个\n四", "一\n二\n八个字八个字八个...查看更多" },
    };
    for (const Case& c : cases) {
        std::unique_ptr<AttributedLabel> label(collapsedLabel(c.text));
        setReadMore(label.get(), kIntroWidth);
        EXPECT_EQ(label->text(), c.expected) << qPrintable(c.text);
        // A label that shows the tail no longer lets mouse events pass through.
        EXPECT_FALSE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
        const auto formats = label->attributedText().formats();
        // There are two format ranges, body then tail, so the last one is the tail's.
        ASSERT_EQ(formats.size(), 2);
        EXPECT_EQ(formats.last().format.font().pixelSize(), 13);
        EXPECT_EQ(formats.last().format.foreground().color(), QColor(151, 151, 151));
    }
}

TEST(LabelLines, WrappedTextIsCutAtTheMeasuredLines)
{
    const QString text = kSentence.repeated(6);
    const QStringList lines = getLinesArrayOfLabelRows(text, kIntroWidth);
    ASSERT_GT(lines.size(), 3);
    std::unique_ptr<AttributedLabel> label(collapsedLabel(text));
    setReadMore(label.get(), kIntroWidth);
    // The first two measured rows are kept whole and the third loses its last 8 characters.
    // Wrapped rows carry no newline, so they join directly.
    EXPECT_EQ(label->text(), lines[0] + lines[1] + lines[2].chopped(8) + "...查看更多");
}

TEST(ScrollViewRefresh, ListControlsComeInTheKitsVariant)
{
    TableView table;
    int refreshed = 0;
    // The lambda counts calls, which shows that beginRefreshing runs the callback at once.
    RefreshHeader* header = refreshHeader(&table, [&refreshed] { ++refreshed; });
    RefreshFooter* footer = refreshFooter(&table, [] { });
    ASSERT_NE(header, nullptr);
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(header->lastUpdatedTimeLabel()->isHidden());
    EXPECT_EQ(footer->stateLabel()->text(), "");
    EXPECT_EQ(footer->title(RefreshComponent::State::NoMoreData), "已经全部加载完毕");
    header->beginRefreshing();
    EXPECT_EQ(refreshed, 1);
    // A null scroll view gets no header.
    EXPECT_EQ(refreshHeader(nullptr, [] { }), nullptr);
}

} // namespace

} // namespace moxsdk
