/*
 * Measures how fast a TableView scrolls a 3,000-row chapter list by stepping its content offset 16
 * points at a time, against a plain scroll area that holds one QLabel per row. The Chapters data
 * source fills ChapterRow cells that the table dequeues after ChapterRow has been registered with
 * it; each row gets a chapter name and every seventh row a VIP mark. Both benchmarks report
 * offsets set per second as "fps", and the table one also reports how many views the table
 * created.
 */
#include "ReaderMoxSDK/platform/ui/list/TableView.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace moxsdk {

namespace {

// 3,000 rows of 44 points make 132,000 points of content, so one top-to-bottom pass on a 667-point
// screen is roughly 8,200 steps of 16.
constexpr int kRows = 3000;
constexpr int kRowHeight = 44;
constexpr int kStep = 16; // points per frame of a quick fling
const QSize kScreen(375, 667);

// A chapter-list row: name and a state mark.
class ChapterRow : public TableViewCell {
    Q_OBJECT
public:
    // The layout is installed on contentView(), so both labels end up as children of the cell's
    // content view and are freed with the cell.
    ChapterRow()
    {
        auto* layout = new QHBoxLayout(contentView());
        layout->addWidget(name = new QLabel);
        layout->addWidget(mark = new QLabel);
    }
    QLabel* name;
    QLabel* mark;
};

class Chapters : public QObject, public TableViewDataSource {
    Q_OBJECT
public:
    // The section argument is ignored: every section reports all 3,000 rows.
    int numberOfRows(TableView*, int) override { return kRows; }
    TableViewCell* cellForRow(TableView* table, const IndexPath& p) override
    {
        // This works only because registerClass<ChapterRow>() runs before the data source is set,
        // below.
        auto* row = table->dequeueReusableCell<ChapterRow>();
        row->name->setText(QStringLiteral("第%1章").arg(p.row + 1));
        // Rows 0, 7, 14 and so on get the mark; every other row clears it, since a reused row can
        // still carry the mark of the row it showed before.
        row->mark->setText(p.row % 7 == 0 ? QStringLiteral("VIP") : QString());
        return row;
    }
};

// Frames of layout while scrolling the whole chapter list top to bottom.
void BM_TableViewScrollThrough(benchmark::State& state)
{
    TableView table;
    Chapters chapters;
    table.registerClass<ChapterRow>();
    table.setRowHeight(kRowHeight);
    table.resize(kScreen);
    table.show();
    // The data source is set last, after the table has its screen size and is shown.
    table.setDataSource(&chapters);
    qint64 frames = 0;
    for (auto _ : state) {
        // The bound uses <=, so the last frame lands on the maximum offset itself when it is a
        // multiple of 16.
        for (qreal y = 0; y <= table.maximumContentOffset().y(); y += kStep) {
            table.setContentOffset({ 0, y });
            ++frames;
        }
        // Back to the top, so that every iteration scrolls the same full distance.
        table.setContentOffset({ 0, 0 });
    }
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    // Reported so that a run shows how many views the table made to show 3,000 rows.
    state.counters["cells"] = table.createdViewCount();
}
BENCHMARK(BM_TableViewScrollThrough)->Unit(benchmark::kMillisecond);

// Baseline: every row a widget of its own inside a plain scroll area.
void BM_AllRowsAsWidgetsScrollThrough(benchmark::State& state)
{
    // All 3,000 labels are built and laid out before timing, so the loop measures only moving the
    // scroll bar over them.
    QScrollArea area;
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < kRows; ++row) {
        auto* label = new QLabel(QStringLiteral("第%1章").arg(row + 1));
        label->setFixedHeight(kRowHeight);
        layout->addWidget(label);
    }
    area.setWidget(content);
    area.resize(kScreen);
    area.show();
    qint64 frames = 0;
    for (auto _ : state) {
        // The scroll bar's maximum is the content height minus the viewport height, which the
        // scroll area sets when it is resized and shown.
        for (int y = 0; y <= area.verticalScrollBar()->maximum(); y += kStep) {
            area.verticalScrollBar()->setValue(y);
            ++frames;
        }
        area.verticalScrollBar()->setValue(0);
    }
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AllRowsAsWidgetsScrollThrough)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace moxsdk

#include "TableScrollBench.moc"
