/*
 * Google Benchmark cases for the store-front channel page. Each case builds a synthetic channel
 * answer in JSON and hands it to a page whose loader answers every request at once. It then times
 * either the first layout after loading or a scroll from top to bottom in 16-point steps. A
 * baseline runs the same sections and sizes through a plain CollectionView with empty reusable
 * cells, so comparing the two shows the cost of the real cells. Every case calls
 * PlatformUI::initialize first and uses a 375 by 667 screen.
 */
#include "ReaderMoxSDK/storefront/bookcity/BookCityContentViewController.h"
#include "ReaderMoxSDK/storefront/bookcity/BookCityModuleLayout.h"

#include "ReaderMoxSDK/core/network/ResponData.h"
#include "ReaderMoxSDK/core/screens/PagedListLoader.h"

#include "ReaderMoxSDK/platform/ui/PlatformUI.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"

#include <QJsonArray>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace moxsdk {

namespace {

// Portrait phone size in points; its width also sets item, header and footer sizes in the bare
// baseline.
const QSize kScreen(375, 667);
constexpr int kStep = 16; // points per frame of a quick fling

QJsonObject book(int id)
{
    // The name and word count vary with id, so books built from different ids stay distinct.
    return { { "id", id }, { "bookName", QStringLiteral("书名%1").arg(id) }, { "authorPenname", QStringLiteral("作者") },
        { "categoryName", QStringLiteral("东方玄幻") }, { "wordCount", 123456 + id },
        { "introduction", QStringLiteral("少年陆青崖在废弃的剑冢中拾得一截断剑，从此踏上一条与星辰争锋的修行之路。") },
        { "showBookData", QJsonObject { { "simpleDataNum", "99.8万" }, { "showUnit", "人气" } } } };
}

QJsonArray books(int first, int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(book(first + i));
    return list;
}

QJsonObject billboard(int id)
{
    // Each billboard carries 20 books whose ids start at id*100, e.g. id 3 gives books 300 to 319.
    return { { "id", id }, { "name", QStringLiteral("榜单%1").arg(id) }, { "topBarStart", "FF8A65" },
        { "topBarEnd", "E94416" }, { "contentBg", "FFEDE3" }, { "numberBg", "E94416" }, { "items", books(id * 100, 20) } };
}

// A channel of every module kind, `copies` times over: the sample channel's
// first page is one copy.
ResponData channelAnswer(int copies)
{
    QJsonArray modules;
    for (int c = 0; c < copies; ++c) {
        // Book ids for a copy start at 1000*(c+1), so copy 0 uses ids from 1000 and copy 1 from
        // 2000; later modules in a copy offset this by a further 10, 20 and so on.
        const int base = 1000 * (c + 1);
        modules.append(QJsonObject { { "moduleType", "top_banner" }, { "items", books(base, 3) } });
        modules.append(QJsonObject { { "moduleType", "new_cms_guidance" }, { "items", books(base, 4) } });
        // Billboard ids run from c*4+1 to c*4+4 per copy; the tab module reuses the first of them
        // next to the fourth.
        modules.append(QJsonObject { { "moduleType", "group_billboard" },
            { "items", QJsonArray { billboard(c * 4 + 1), billboard(c * 4 + 2), billboard(c * 4 + 3) } } });
        modules.append(QJsonObject { { "moduleType", "four_book_change_vertical" }, { "name", "主编推荐" }, { "items", books(base + 10, 10) } });
        modules.append(QJsonObject { { "moduleType", "eight_book_more" }, { "name", "人气精选" }, { "items", books(base + 20, 8) } });
        modules.append(QJsonObject { { "moduleType", "sdk_advert_normal" } });
        modules.append(QJsonObject { { "moduleType", "group_billboard_tab" }, { "selectedIdx", 0 },
            { "items", QJsonArray { billboard(c * 4 + 1), billboard(c * 4 + 4) } } });
        modules.append(QJsonObject { { "moduleType", "five_book" }, { "name", "口碑佳作" }, { "items", books(base + 30, 10) } });
        modules.append(QJsonObject { { "moduleType", "title_module" }, { "name", "完结好书" } });
        modules.append(QJsonObject { { "moduleType", "four_book_change_horizontal" }, { "name", "经典完结" }, { "items", books(base + 40, 8) } });
        modules.append(QJsonObject { { "moduleType", "eight_book_change" }, { "name", "猜你喜欢" }, { "items", books(base + 50, 16) } });
        modules.append(QJsonObject { { "moduleType", "end_module" } });
    }
    // Wrapped as a service reply is: HTTP 200, code 0 and msg ok, with the module list under data.
    TransportResponse transport;
    transport.httpCode = 200;
    transport.value = QJsonObject { { "code", 0 }, { "msg", "ok" }, { "data", modules } };
    return ResponData(transport);
}

// A shown channel page whose requests all get `answer` at once.
struct ShownPage {
    explicit ShownPage(const ResponData& answer)
    {
        page.view()->resize(kScreen);
        page.view()->show();
        // The request handler calls its completion at once with its own captured copy of the
        // answer, so no network is touched.
        page.loader()->setRequest(
            [answer](const PageRequest&, PagedListLoader::Completion completion) { completion(answer); });
    }
    BookCityContentViewController page;
};

// From a channel's first answer to its first screen of cells laid out.
void BM_ChannelFirstAnswerLaidOut(benchmark::State& state)
{
    PlatformUI::initialize();
    const ResponData answer = channelAnswer(1);
    for (auto _ : state) {
        // Building, showing and tearing down the page run with the timer paused, so each iteration
        // times only the load, the layout and the read of the visible keys.
        state.PauseTiming();
        auto shown = std::make_unique<ShownPage>(answer);
        state.ResumeTiming();
        shown->page.loader()->load();
        shown->page.bookCityCv()->layoutIfNeeded();
        // Using the visible key count keeps the layout work from being optimized away.
        benchmark::DoNotOptimize(shown->page.bookCityCv()->visibleKeys().size());
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChannelFirstAnswerLaidOut)->Unit(benchmark::kMillisecond);

template <typename List>
void scrollThrough(benchmark::State& state, List& list)
{
    qint64 frames = 0;
    for (auto _ : state) {
        // One pass steps the offset from 0 up to the maximum in kStep increments, counting each
        // offset as a frame; e.g. a maximum of 40 gives offsets 0, 16 and 32, so three frames.
        for (qreal y = 0; y <= list.maximumContentOffset().y(); y += kStep) {
            list.setContentOffset({ 0, y });
            ++frames;
        }
        // Back to the top, so the next iteration scrolls the full height again.
        list.setContentOffset({ 0, 0 });
    }
    // kIsRate divides the frame total by the elapsed time, giving frames per second; cells reports
    // the list's created view count and height its content height.
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["cells"] = list.createdViewCount();
    state.counters["height"] = list.contentSize().height();
}

// Scrolling a long channel (six copies of every module kind) top to bottom.
void BM_ChannelScrollThrough(benchmark::State& state)
{
    PlatformUI::initialize();
    // Six copies give a long content height; the page is loaded once here, outside the timed loop.
    ShownPage shown(channelAnswer(6));
    shown.page.loader()->load();
    scrollThrough(state, *shown.page.bookCityCv());
}
BENCHMARK(BM_ChannelScrollThrough)->Unit(benchmark::kMillisecond);

// Baseline: the same sections and sizes with bare cells.
class BareChannel : public QObject, public CollectionViewDataSource, public CollectionViewDelegateFlowLayout {
public:
    explicit BareChannel(const ResponData& answer)
    {
        // Sections come from the same answer, parsed with BookCityModel's own parser.
        for (const BookCityModel& module : BookCityModel::listFromJson(*answer.data))
            modules.append(module);
    }
    int numberOfSections(CollectionView*) override { return int(modules.size()); }
    // Item counts, sizes, insets, spacings and header and footer sizes all come from
    // BookCityModuleLayout for the module of that section, with the screen width wherever a width
    // is needed.
    int numberOfItems(CollectionView*, int section) override { return BookCityModuleLayout::numberOfItems(modules.at(section)); }
    // Every cell is an empty ReusableView, registered under the bare identifier in
    // BM_BareCellsScrollThrough.
    ReusableView* cellForItem(CollectionView* list, const IndexPath&) override { return list->dequeueReusableCell(QStringLiteral("bare")); }
    QSizeF sizeForItem(CollectionView*, const IndexPath& p) override
    {
        return BookCityModuleLayout::itemSize(modules.at(p.section), p.row, kScreen.width());
    }
    QMarginsF insetForSection(CollectionView*, int s) override { return BookCityModuleLayout::sectionInset(modules.at(s)); }
    qreal minimumLineSpacing(CollectionView*, int s) override { return BookCityModuleLayout::spacing(modules.at(s)); }
    qreal minimumInteritemSpacing(CollectionView*, int s) override { return BookCityModuleLayout::spacing(modules.at(s)); }
    QSizeF referenceSizeForHeader(CollectionView*, int s) override { return BookCityModuleLayout::headerSize(modules.at(s), kScreen.width()); }
    QSizeF referenceSizeForFooter(CollectionView*, int s) override { return BookCityModuleLayout::footerSize(modules.at(s), kScreen.width()); }

    QList<BookCityModel> modules;
};

void BM_BareCellsScrollThrough(benchmark::State& state)
{
    PlatformUI::initialize();
    BareChannel channel(channelAnswer(6));
    CollectionView list;
    list.registerClass(QStringLiteral("bare"), [] { return new ReusableView; });
    list.resize(kScreen);
    list.show();
    // The channel serves as both data source and delegate and must outlive the list; it does,
    // because it is declared first and locals are destroyed in reverse order.
    list.setDataSource(&channel);
    list.setDelegate(&channel);
    scrollThrough(state, list);
}
BENCHMARK(BM_BareCellsScrollThrough)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace moxsdk
