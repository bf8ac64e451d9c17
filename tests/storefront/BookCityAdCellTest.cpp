/*
 * Tests the storefront's advertisement cell and the path that turns a host-reported rendered size
 * into the height of its slot in the list. A fake delegate is installed on the shared host for
 * each test. It records every size callback and every view it hands out, so a test can deliver a
 * size by hand, during the request, or after a delay on the platform clock. The early tests drive
 * one cell directly through reuse, late reports and replaced modules, checking that each module
 * asks the host once and keeps its view. The later tests show the channel page and check the frame
 * the list lays out for the advertisement section.
 */
#include "ManualClock.h"
#include "StorefrontFixture.h"
#include "SyntheticMouse.h"

#include "ReaderMoxSDK/storefront/cells/BookCityAdCell.h"

#include "ReaderMoxSDK/core/host/AdDelegates.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/DelayedTask.h"

namespace moxsdk {

namespace {

// Stands for the facade: hands out a new view per request and keeps each
// request's size callback.
class FakeCellAds final : public QObject, public BookCellAdDelegate {
public:
    // When false, bookCellShowAd answers no, and a request still records its callback but returns
    // no view.
    bool offersViews = true;
    // A host that knows its size at once reports it during the request.
    std::optional<QSize> reportsAtOnce;
    // A host that renders late reports this size so long after the request,
    // on the platform clock, whatever became of its view.
    std::optional<std::pair<QSize, qint64>> reportsAfterMs;
    // Every request appends its callback before anything else, so callbacks.size() counts
    // requests; tests call first() or last() to deliver a size by hand.
    QList<RenderSuccess> callbacks;
    // QPointer lets a test see whether a handed-out view has since been destroyed; views.size() is
    // also the suffix of the next view's object name.
    QList<QPointer<QWidget>> views;

    bool bookCellShowAd(ViewController*) override { return offersViews; }
    QWidget* bookCellShowAdView(ViewController* from, const std::optional<QVariantMap>& parameter) override
    {
        // Forwards with an empty RenderSuccess, which the checks on callbacks.last() below skip,
        // so this form records a callback that reports nothing.
        return bookCellShowAdView(from, parameter, RenderSuccess());
    }
    QWidget* bookCellShowAdView(ViewController*, const std::optional<QVariantMap>&, RenderSuccess renderSuccess) override
    {
        // Recorded ahead of the offersViews check, so a refused request still counts as one
        // request.
        callbacks.append(std::move(renderSuccess));
        if (!offersViews)
            return nullptr;
        // The view is created without a parent; views[] only observes it, and whoever parents or
        // deletes it is left to the cell and the module.
        auto* view = new QWidget;
        // Named hostAd0, hostAd1 and so on in request order.
        view->setObjectName(QStringLiteral("hostAd%1").arg(views.size()));
        views.append(view);
        // Reporting here runs the cell's callback before this request returns, that is, before the
        // cell holds the view it asked for.
        if (reportsAtOnce && callbacks.last())
            callbacks.last()(*reportsAtOnce);
        if (reportsAfterMs && callbacks.last()) {
            // The lambda copies the callback and the size, and this fake is passed as the task's
            // context object; the report fires after the delay whether or not the view still
            // exists.
            DelayedTask::schedule(reportsAfterMs->second, this,
                [report = callbacks.last(), size = reportsAfterMs->first] { report(size); });
        }
        return view;
    }
};

// Installs the fake as the shared host's book-cell ad delegate for each test, so every cell
// created in a test asks this fake.
class BookCityAdCellTest : public StorefrontFixture {
protected:
    void SetUp() override
    {
        StorefrontFixture::SetUp();
        KitHost::shared().bookCellAdDelegate = &ads;
    }
    void TearDown() override
    {
        // Cleared before the base TearDown, so the shared host does not keep pointing at this
        // fixture's member once the test ends.
        KitHost::shared().bookCellAdDelegate = nullptr;
        StorefrontFixture::TearDown();
    }

    // Builds a bare module with only moduleType set; the default is the ordinary ad slot, and
    // other keys select the bold slot or a module that is not an ad.
    static std::shared_ptr<BookCityModel> adModule(const QString& key = QStringLiteral("sdk_advert_normal"))
    {
        auto module = std::make_shared<BookCityModel>();
        module->moduleType = key;
        return module;
    }

    // Counts the direct children whose "tag" property equals the cell's ad-view tag, that is, how
    // many host views the cell holds; tests use it to show that reconfiguring never stacks a
    // second copy.
    static int taggedViews(const QWidget* cell)
    {
        int count = 0;
        for (const QWidget* child : cell->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->property("tag").toInt() == BookCityAdCell::kAdViewTag)
                ++count;
        }
        return count;
    }

    FakeCellAds ads;
};

// Traced at a 345 slot width: 300x250 scales to 250/300*345 = 287.5, a 345-wide render keeps its
// height of 100, a zero height is usable and gives 0, and a zero or negative width or a negative
// height gives no value.
TEST_F(BookCityAdCellTest, RenderedSizeGivesTheSlotHeightAtTheCellWidth)
{
    struct Case {
        QSize rendered;
        std::optional<double> height;
    };
    const QList<Case> cases = {
        { { 300, 250 }, 250.0 / 300 * 345 },
        { { 345, 100 }, 100 },
        { { 300, 0 }, 0 },
        { { 0, 250 }, std::nullopt },
        { { -10, 250 }, std::nullopt },
        { { 300, -5 }, std::nullopt },
    };
    for (const Case& c : cases) {
        const auto height = HostAdSlot::slotHeight(c.rendered, 345);
        // ASSERT, so a case whose presence differs stops before the optional is dereferenced.
        ASSERT_EQ(height.has_value(), c.height.has_value()) << c.rendered.width() << "x" << c.rendered.height();
        if (height) {
            EXPECT_DOUBLE_EQ(*height, *c.height);
        }
    }
}

TEST_F(BookCityAdCellTest, TheHostsViewFillsTheSlotAndIsCachedInTheModule)
{
    BookCityAdCell cell(host->view());
    // The geometry is set first so the check that the host view fills cell.rect() compares against
    // a known rectangle.
    cell.setGeometry(0, 0, 345, 100);
    auto module = adModule();
    QList<double> reported;
    cell.setBkModel(module);
    // The handler is installed after setBkModel, in the same order as the page tests' configure; a
    // report before this point has no handler to reach.
    cell.updateAdHeight = [&](double height) { reported.append(height); };
    ASSERT_EQ(ads.views.size(), 1);
    EXPECT_EQ(cell.adView(), ads.views.first().data());
    EXPECT_EQ(module->adView.data(), ads.views.first().data());
    EXPECT_EQ(cell.adView()->geometry(), cell.rect());
    // 0.01 is the height of a module whose ad has not yet rendered, which keeps the slot nearly
    // flat.
    EXPECT_EQ(module->adHeight, 0.01);

    ads.callbacks.first()(QSize(300, 250));
    // The height is computed at the screen width less 30, not at the cell's own 345-wide geometry,
    // so the expectation holds on any screen.
    EXPECT_DOUBLE_EQ(module->adHeight, 250.0 / 300 * (kScreenWidth() - 30));
    // One report leads to one call of updateAdHeight.
    EXPECT_EQ(reported.size(), 1);
    // Configured again (the page reloads the section) it shows the same view
    // once, without asking again.
    cell.setBkModel(module);
    // Configured twice with the same module to show that a repeat neither asks the host again nor
    // adds a second tagged child.
    cell.setBkModel(module);
    EXPECT_EQ(ads.views.size(), 1);
    EXPECT_EQ(taggedViews(&cell), 1);
    EXPECT_EQ(cell.adView(), ads.views.first().data());
}

TEST_F(BookCityAdCellTest, UnusableOrLateReportsChangeNothing)
{
    BookCityAdCell cell(host->view());
    auto module = adModule(QStringLiteral("sdk_advert_bold"));
    int reloads = 0;
    cell.setBkModel(module);
    cell.updateAdHeight = [&](double) { ++reloads; };
    // Neither size yields a slot height, per the first test, so the module keeps the placeholder
    // and no relayout is asked for.
    ads.callbacks.first()(QSize(0, 250));
    ads.callbacks.first()(QSize(300, -1));
    EXPECT_EQ(module->adHeight, 0.01);
    EXPECT_EQ(reloads, 0);

    // The list replaced its modules: a report for the old one is ignored.
    RenderSuccess late = ads.callbacks.first();
    module.reset();
    cell.setBkModel(adModule());
    // The stale callback must neither change the new module's height nor call the handler.
    late(QSize(300, 250));
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(cell.bkModel()->adHeight, 0.01);
}

TEST_F(BookCityAdCellTest, AReusedCellHandsTheFormerModulesViewBackToItsModule)
{
    BookCityAdCell cell(host->view());
    auto first = adModule();
    cell.setBkModel(first);
    ads.callbacks.first()(QSize(300, 250));
    // Held as a QPointer so the end of the test can tell when the view is destroyed.
    QPointer<QWidget> firstView = cell.adView();

    // Handed the same module again after a reuse, it shows the same view.
    cell.prepareForReuse();
    // prepareForReuse drops the height handler, so a report after reuse cannot reach the list's
    // former configuration.
    EXPECT_FALSE(cell.updateAdHeight);
    cell.setBkModel(first);
    EXPECT_EQ(cell.adView(), firstView.data());
    // Still one callback: the module's cached view is shown again and nothing is requested.
    EXPECT_EQ(ads.callbacks.size(), 1);

    cell.prepareForReuse();
    ads.offersViews = false;
    // The fresh module's request is recorded as the second callback but yields no view.
    cell.setBkModel(adModule());
    EXPECT_EQ(taggedViews(&cell), 0) << "a module whose host offers no view shows nothing of the former";
    EXPECT_EQ(cell.adView(), nullptr);
    // Lets queued work run before the test checks where the former view went.
    drainMainQueue();
    // The former module still holds its view, hidden and no longer a child of the cell.
    ASSERT_TRUE(firstView) << "the former module keeps its view";
    EXPECT_EQ(first->adView.data(), firstView.data());
    EXPECT_TRUE(firstView->isHidden());
    EXPECT_NE(firstView->parentWidget(), &cell);

    // Shown again, the former module shows its view without asking again.
    ads.offersViews = true;
    cell.setBkModel(first);
    // Still two callbacks: showing the first module again reuses its cached view even though the
    // host now offers views.
    EXPECT_EQ(ads.callbacks.size(), 2);
    EXPECT_EQ(cell.adView(), firstView.data());
    EXPECT_FALSE(firstView->isHidden());
    EXPECT_EQ(taggedViews(&cell), 1);

    // The view goes with its module.
    cell.setBkModel(adModule(QStringLiteral("five_book")));
    first.reset();
    // Polled, so the destruction may happen on a later turn of the event loop.
    EXPECT_TRUE(waitFor([&] { return firstView.isNull(); }));
}

TEST_F(BookCityAdCellTest, AViewRenderedWhileItsCellShowsAnotherModuleOpensItsSlotWhenShownAgain)
{
    BookCityAdCell cell(host->view());
    const auto first = adModule();
    const auto second = adModule(QStringLiteral("sdk_advert_bold"));
    // The height reports the list gets, by the module it configured the cell for.
    QList<std::pair<QString, double>> reported;
    // Mirrors the list's order on each display: reuse, set the model, then install a handler
    // tagged with the module's name so the test can tell whose report arrived.
    auto configure = [&](const std::shared_ptr<BookCityModel>& module, const QString& name) {
        cell.prepareForReuse();
        cell.setBkModel(module);
        cell.updateAdHeight = [&reported, name](double height) { reported.append({ name, height }); };
    };
    configure(first, QStringLiteral("first"));
    QPointer<QWidget> firstView = cell.adView();
    configure(second, QStringLiteral("second"));
    // One request for each module.
    ASSERT_EQ(ads.callbacks.size(), 2);

    const double opened = 250.0 / 300 * (kScreenWidth() - 30);
    // The first module's view renders while the cell shows the second: the height is stored in the
    // first module, but the installed handler belongs to the second, whose slot has not changed.
    ads.callbacks.first()(QSize(300, 250));
    EXPECT_DOUBLE_EQ(first->adHeight, opened);
    drainMainQueue();
    EXPECT_TRUE(reported.isEmpty()) << "the cell shows another module, whose slot has not changed";

    // Showing the first module again reports its pending height, but only after configure returns,
    // hence the waitFor.
    configure(first, QStringLiteral("first"));
    EXPECT_EQ(cell.adView(), firstView.data());
    EXPECT_TRUE(reported.isEmpty()) << "not while the list configures the cell";
    ASSERT_TRUE(waitFor([&] { return !reported.isEmpty(); }));
    // Exactly one report, tagged with the first module and carrying the opened height.
    EXPECT_EQ(reported, (QList<std::pair<QString, double>> { { QStringLiteral("first"), opened } }));

    // The list laid the slot out: showing the module again reports nothing.
    configure(first, QStringLiteral("first"));
    drainMainQueue();
    EXPECT_EQ(reported.size(), 1);
    EXPECT_EQ(ads.callbacks.size(), 2);
}

TEST_F(BookCityAdCellTest, AHostThatRendersLateIsAskedOnceAndItsViewOpensTheSlot)
{
    BookCityAdCell cell(host->view());
    cell.setGeometry(0, 0, 345, 100);
    auto module = adModule();
    QList<double> reported;
    // The list reuses the cell for the same module again and again before
    // the host has rendered.
    for (int reuse = 0; reuse < 4; ++reuse) {
        cell.prepareForReuse();
        cell.setBkModel(module);
        cell.updateAdHeight = [&](double height) { reported.append(height); };
        EXPECT_EQ(cell.adView(), ads.views.first().data()) << reuse;
    }
    // One request in all, however often the cell was reused.
    EXPECT_EQ(ads.callbacks.size(), 1);
    EXPECT_EQ(taggedViews(&cell), 1);
    EXPECT_EQ(module->adHeight, HostAdSlot::kNotRendered);

    // The callback of the first request still reaches the cell and the handler installed by the
    // last reuse.
    ads.callbacks.first()(QSize(300, 250));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_DOUBLE_EQ(reported.first(), 250.0 / 300 * (kScreenWidth() - 30));
    EXPECT_TRUE(ads.views.first()) << "the view that rendered late is the one shown";
    EXPECT_EQ(cell.adView(), ads.views.first().data());

    // A second cell given the module takes the view over; the first,
    // given another module, lets go of nothing it does not show.
    BookCityAdCell other(host->view());
    // A widget has one parent, so once the second cell shows the view, the first cell's adView is
    // null.
    other.setBkModel(module);
    EXPECT_EQ(other.adView(), ads.views.first().data());
    EXPECT_EQ(cell.adView(), nullptr);
    // Reconfiguring the first cell must not hide or free the view that other now shows; the new
    // module's request makes the second view.
    cell.setBkModel(adModule());
    drainMainQueue();
    EXPECT_TRUE(ads.views.first());
    EXPECT_EQ(ads.views.size(), 2);
}

TEST_F(BookCityAdCellTest, NoHostDelegateLeavesTheSlotEmptyAndFlat)
{
    // Cleared after the fixture's SetUp, so only this test runs without a delegate.
    KitHost::shared().bookCellAdDelegate = nullptr;
    BookCityAdCell cell(host->view());
    auto module = adModule();
    cell.setBkModel(module);
    EXPECT_EQ(cell.adView(), nullptr);
    EXPECT_EQ(module->adHeight, 0.01);
    // Other modules are not advertisement slots.
    KitHost::shared().bookCellAdDelegate = &ads;
    // five_book is not an ad key, so even with the delegate back no request is made.
    auto book = adModule(QStringLiteral("five_book"));
    cell.setBkModel(book);
    EXPECT_TRUE(ads.callbacks.isEmpty());
}

TEST_F(BookCityAdCellTest, OnTheChannelPageARenderedAdvertisementOpensItsSlot)
{
    auto* page = showPage(BookCityType::bkSelected);
    int section = -1;
    // Keeps the last section whose key is the ordinary ad slot.
    for (int s = 0; s < page->bookCityModels().size(); ++s) {
        if (page->bookCityModels().at(s)->moduleType == QStringLiteral("sdk_advert_normal"))
            section = s;
    }
    ASSERT_GE(section, 0);
    CollectionView* list = page->bookCityCv();
    // Scrolls so the ad cell sits 100 points below the top of the visible area, which makes the
    // list create the cell and send its request.
    list->setContentOffset(QPointF(0, list->frame({ ElementKind::Cell, { section, 0 } })->top() - 100));
    list->layoutIfNeeded();
    ASSERT_FALSE(ads.callbacks.isEmpty());
    // Before any report the laid-out height is the 0.01 placeholder.
    EXPECT_NEAR(list->frame({ ElementKind::Cell, { section, 0 } })->height(), 0.01, 1e-9);
    // last() is the most recent request, the one made for the cell just scrolled in.
    ads.callbacks.last()(QSize(300, 250));
    // The relayout is what applies the height the report stored.
    list->layoutIfNeeded();
    EXPECT_NEAR(list->frame({ ElementKind::Cell, { section, 0 } })->height(), 250.0 / 300 * (kScreenWidth() - 30), 1e-6);
    auto* cell = qobject_cast<BookCityAdCell*>(list->cellForItem({ section, 0 }));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->adView(), ads.views.last().data());
}

TEST_F(BookCityAdCellTest, AHostReportingItsSizeDuringTheRequestAlsoOpensItsSlot)
{
    // The host reports 375x100 inside the request, before the cell holds the view or its handler.
    ads.reportsAtOnce = QSize(375, 100);
    auto* page = showPage(BookCityType::bkSelected);
    int section = -1;
    for (int s = 0; s < page->bookCityModels().size(); ++s) {
        if (page->bookCityModels().at(s)->moduleType == QStringLiteral("sdk_advert_normal"))
            section = s;
    }
    ASSERT_GE(section, 0);
    CollectionView* list = page->bookCityCv();
    list->setContentOffset(QPointF(0, list->frame({ ElementKind::Cell, { section, 0 } })->top() - 100));
    list->layoutIfNeeded();
    ASSERT_FALSE(ads.callbacks.isEmpty());
    // 100/375 of the slot width: on a 375 screen, 100/375*345 = 92.
    const double opened = 100.0 / 375 * (kScreenWidth() - 30);
    // Relayout on each poll, because the height arrives while the cell is being configured and
    // reaches the list only afterwards.
    EXPECT_TRUE(waitFor([&] {
        list->layoutIfNeeded();
        return std::abs(list->frame({ ElementKind::Cell, { section, 0 } })->height() - opened) < 1e-6;
    }));
    auto* cell = qobject_cast<BookCityAdCell*>(list->cellForItem({ section, 0 }));
    ASSERT_NE(cell, nullptr);
    ASSERT_FALSE(ads.views.isEmpty());
    EXPECT_EQ(cell->adView(), ads.views.first().data()) << "the rendered view is kept, not asked for again";
    // Reporting during the request must not lead the cell to ask again.
    EXPECT_EQ(ads.views.size(), 1);
}

TEST_F(BookCityAdCellTest, ScrollingTheStoreFrontDownAndUpAsksOncePerModuleAndLateViewsOpenTheirSlots)
{
    // Drives the platform clock, so the host's 3-second render delay elapses through clock.advance
    // rather than real time.
    ManualClock clock;
    const QSize rendered(375, 100);
    ads.reportsAfterMs = std::pair { rendered, qint64(3000) };
    auto* page = showPage(BookCityType::bkSelected);
    CollectionView* list = page->bookCityCv();
    auto adModules = [page] {
        BookCityModules found;
        for (const std::shared_ptr<BookCityModel>& module : page->bookCityModels()) {
            if (module->moduleType.startsWith(QStringLiteral("sdk_advert")))
                found.append(module);
        }
        return found;
    };
    // The channel page holds two ad modules, whichever keys they use.
    ASSERT_EQ(adModules().size(), 2);

    // The user flicks the list with the mouse, 400 ms a flick, twelve times
    // from one end to the other, the host rendering each view 3 s after it
    // gave it.
    SyntheticMouse mouse(window.get());
    const QPointF centre = list->viewport()->mapTo(window.get(), QPointF(list->viewport()->rect().center()));
    for (int pass = 0; pass < 12; ++pass) {
        // Even passes go down and odd passes go up, so the twelfth pass ends at the top.
        const bool down = pass % 2 == 0;
        for (int flick = 0; flick < 80; ++flick) {
            const qreal y = list->contentOffset().y();
            // Distance left to the end in the direction of this pass.
            const qreal left = down ? list->maximumContentOffset().y() - y : y - list->minimumContentOffset().y();
            // Short of the end: a smaller move would be a tap.
            if (left < 20)
                break;
            // At most 300 points per flick: with 1000 left the flick moves 300, with 120 left it
            // moves 120; the sign follows the direction.
            const qreal distance = std::min<qreal>(left, 300) * (down ? 1 : -1);
            // A six-step drag centred on the viewport, its length equal to the distance.
            mouse.drag(centre + QPointF(0, distance / 2), centre - QPointF(0, distance / 2), 6);
            // 400 ms per flick; over the passes the clock runs far past the 3 s after which each
            // view reports.
            clock.advance(400);
            drainMainQueue();
        }
    }
    EXPECT_TRUE(opened.isEmpty()) << "no flick was taken for a tap";
    EXPECT_LT(list->contentOffset().y(), list->minimumContentOffset().y() + 20) << "the passes ended at the top";

    // Two views for two modules, however many times their cells came and went.
    EXPECT_EQ(ads.views.size(), 2) << "one request per module, however often its cell was reused";
    // 100/375 of the slot width, 92 on a 375 screen.
    const double opened = double(rendered.height()) / rendered.width() * (kScreenWidth() - 30);
    const BookCityModules modules = adModules();
    for (const std::shared_ptr<BookCityModel>& module : modules) {
        const int section = int(page->bookCityModels().indexOf(module));
        ASSERT_TRUE(module->adView.data()) << section;
        EXPECT_TRUE(ads.views.contains(module->adView.data())) << section;
        EXPECT_DOUBLE_EQ(module->adHeight, opened) << section;
        EXPECT_NEAR(list->frame({ ElementKind::Cell, { section, 0 } })->height(), opened, 1e-6) << section;
        auto* cell = qobject_cast<BookCityAdCell*>(shown(page, ElementKind::Cell, section));
        ASSERT_NE(cell, nullptr) << section;
        EXPECT_EQ(cell->adView(), module->adView.data()) << section;
        EXPECT_TRUE(cell->adView()->isVisible()) << section;
        // The view's height in whole pixels: 92 on a 375 screen.
        EXPECT_EQ(cell->adView()->height(), qRound(opened)) << section;
    }
}

} // namespace

} // namespace moxsdk
