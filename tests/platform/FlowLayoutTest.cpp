#include "ReaderMoxSDK/platform/ui/list/FlowLayout.h"

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

using Direction = FlowLayout::ScrollDirection;

struct Expected {
    ElementKey key;
    QRectF frame;
};

struct FlowCase {
    const char* name;
    Direction direction;
    QSizeF bounds;
    QList<FlowLayoutSection> sections;
    QList<Expected> frames;
    QSizeF contentSize;
};

ElementKey cell(int section, int item) { return { ElementKind::Cell, { section, item } }; }
ElementKey header(int section) { return { ElementKind::Header, { section, 0 } }; }
ElementKey footer(int section) { return { ElementKind::Footer, { section, 0 } }; }

QList<QSizeF> repeated(QSizeF size, int count) { return QList<QSizeF>(count, size); }

void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class FlowLayoutGeometry : public ::testing::TestWithParam<FlowCase> { };

TEST_P(FlowLayoutGeometry, FramesAndContentSize)
{
    const FlowCase& c = GetParam();
    FlowLayout layout;
    layout.prepare(c.direction, c.bounds, c.sections);
    for (const Expected& e : c.frames) {
        const auto frame = layout.frame(e.key);
        ASSERT_TRUE(frame.has_value()) << "section " << e.key.indexPath.section << " item " << e.key.indexPath.row;
        EXPECT_NEAR(frame->x(), e.frame.x(), 1e-9) << "item " << e.key.indexPath.row;
        EXPECT_NEAR(frame->y(), e.frame.y(), 1e-9) << "item " << e.key.indexPath.row;
        EXPECT_NEAR(frame->width(), e.frame.width(), 1e-9);
        EXPECT_NEAR(frame->height(), e.frame.height(), 1e-9);
    }
    EXPECT_NEAR(layout.contentSize().width(), c.contentSize.width(), 1e-9);
    EXPECT_NEAR(layout.contentSize().height(), c.contentSize.height(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlowLayoutGeometry, ::testing::Values(
    // Four 75-wide tiles in 345 points: the 45 left over makes 15 between each.
    FlowCase { "leftover spread between items", Direction::Vertical, { 375, 600 },
        { { repeated({ 75, 160 }, 4), QMarginsF(15, 0, 15, 0), 0, 0, {}, {} } },
        { { cell(0, 0), { 15, 0, 75, 160 } }, { cell(0, 1), { 105, 0, 75, 160 } },
            { cell(0, 2), { 195, 0, 75, 160 } }, { cell(0, 3), { 285, 0, 75, 160 } } },
        { 375, 160 } },
    // A wide row alone stays at the left inset; the next two tiles go to the edges.
    FlowCase { "single item at leading inset, line spacing", Direction::Vertical, { 375, 600 },
        { { { { 345, 122 }, { 75, 160 }, { 75, 160 } }, QMarginsF(15, 0, 15, 0), 15, 15, {}, {} } },
        { { cell(0, 0), { 15, 0, 345, 122 } }, { cell(0, 1), { 15, 137, 75, 160 } }, { cell(0, 2), { 285, 137, 75, 160 } } },
        { 375, 297 } },
    // A lone item narrower than the line is not centred or stretched.
    FlowCase { "lone narrow item", Direction::Vertical, { 375, 600 },
        { { { { 75, 160 } }, QMarginsF(15, 0, 15, 0), 0, 0, {}, {} } },
        { { cell(0, 0), { 15, 0, 75, 160 } } }, { 375, 160 } },
    // 30 + 10 + 30 + 10 + 30 > 100: the minimum spacing wraps the third item.
    FlowCase { "minimum spacing wraps", Direction::Vertical, { 100, 600 },
        { { repeated({ 30, 30 }, 3), QMarginsF(), 5, 10, {}, {} } },
        { { cell(0, 0), { 0, 0, 30, 30 } }, { cell(0, 1), { 70, 0, 30, 30 } }, { cell(0, 2), { 0, 35, 30, 30 } } },
        { 100, 65 } },
    // Items of a line are centred on its tallest item.
    FlowCase { "items centred across the line", Direction::Vertical, { 200, 600 },
        { { { { 50, 20 }, { 50, 40 } }, QMarginsF(), 0, 0, {}, {} } },
        { { cell(0, 0), { 0, 10, 50, 20 } }, { cell(0, 1), { 150, 0, 50, 40 } } }, { 200, 40 } },
    // Headers and footers span the list, outside the section inset.
    FlowCase { "header, insets, footer, second section", Direction::Vertical, { 375, 600 },
        { { repeated({ 75, 160 }, 2), QMarginsF(15, 10, 15, 5), 0, 0, { 0, 52 }, { 0, 8 } },
            { {}, QMarginsF(15, 0, 15, 0), 0, 0, { 0, 40 }, {} } },
        { { header(0), { 0, 0, 375, 52 } }, { cell(0, 0), { 15, 62, 75, 160 } }, { cell(0, 1), { 285, 62, 75, 160 } },
            { footer(0), { 0, 227, 375, 8 } }, { header(1), { 0, 235, 375, 40 } } },
        { 375, 275 } },
    // An empty section still takes its header, insets and footer.
    FlowCase { "empty section", Direction::Vertical, { 320, 600 },
        { { {}, QMarginsF(0, 10, 0, 10), 0, 0, { 0, 40 }, { 0, 8 } } },
        { { header(0), { 0, 0, 320, 40 } }, { footer(0), { 0, 60, 320, 8 } } }, { 320, 68 } },
    // Horizontal: columns fill top to bottom, the header sits at the left.
    FlowCase { "horizontal columns", Direction::Horizontal, { 375, 200 },
        { { repeated({ 50, 80 }, 3), QMarginsF(5, 10, 5, 10), 4, 0, { 30, 0 }, {} } },
        { { header(0), { 0, 0, 30, 200 } }, { cell(0, 0), { 35, 10, 50, 80 } }, { cell(0, 1), { 35, 110, 50, 80 } },
            { cell(0, 2), { 89, 10, 50, 80 } } },
        { 144, 200 } },
    // Grid look: five 75-wide tiles, four to a line; the short last line keeps
    // the full line's 15 between tiles, also when it is the only line.
    FlowCase { "short last line follows the grid", Direction::Vertical, { 375, 600 },
        { { repeated({ 75, 160 }, 6), QMarginsF(15, 0, 15, 0), 0, 0, {}, {}, true },
            { repeated({ 75, 160 }, 2), QMarginsF(15, 0, 15, 0), 0, 0, {}, {}, true } },
        { { cell(0, 3), { 285, 0, 75, 160 } }, { cell(0, 4), { 15, 160, 75, 160 } }, { cell(0, 5), { 105, 160, 75, 160 } },
            { cell(1, 0), { 15, 320, 75, 160 } }, { cell(1, 1), { 105, 320, 75, 160 } } },
        { 375, 480 } },
    // Nothing fits a list of width 0: one item per line, no failure.
    FlowCase { "zero width", Direction::Vertical, { 0, 0 },
        { { repeated({ 10, 10 }, 2), QMarginsF(), 0, 0, {}, {} } },
        { { cell(0, 0), { 0, 0, 10, 10 } }, { cell(0, 1), { 0, 10, 10, 10 } } }, { 0, 20 } }));

TEST(FlowLayout, ZeroSizedHeadersAndFootersAreLeftOut)
{
    FlowLayout layout;
    layout.prepare(Direction::Vertical, { 375, 600 }, { { repeated({ 10, 10 }, 1), {}, 0, 0, {}, {} } });
    EXPECT_FALSE(layout.frame(header(0)));
    EXPECT_FALSE(layout.frame(footer(0)));
    EXPECT_EQ(layout.attributes().size(), 1);
}

} // namespace

} // namespace moxsdk
