#include "StorefrontFixture.h"

namespace {

class BookCityPageTest : public StorefrontFixture { };

TEST_F(BookCityPageTest, Snapshot)
{
    auto* page = showPage(BookCityType::bkSelected);
    waitFor([] { return false; }, 1500);
    window->savePng(outputPath(QStringLiteral("choice-top.png")));
    page->bookCityCv()->setContentOffset(QPointF(0, 700));
    waitFor([] { return false; }, 1500);
    window->savePng(outputPath(QStringLiteral("choice-2.png")));
    page->bookCityCv()->setContentOffset(QPointF(0, 1400));
    waitFor([] { return false; }, 1500);
    window->savePng(outputPath(QStringLiteral("choice-3.png")));
    page->bookCityCv()->setContentOffset(QPointF(0, 2100));
    waitFor([] { return false; }, 1500);
    window->savePng(outputPath(QStringLiteral("choice-4.png")));
}

} // namespace
