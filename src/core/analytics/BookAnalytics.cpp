/*
 * Keeps the analytics context as dynamic properties on screen objects, and turns a book with its
 * list position into the property map of a book event. A stored value counts only when its type
 * matches exactly, so a missing or foreign value reads as nothing. statProperties picks the book
 * and then the page and module names, stat hands the map to the shared client, and statDidSelect
 * is the entry point for taps.
 */
#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"

namespace moxsdk {

namespace {

// Private names, so they never meet a property a class declares itself.
const char* const kPageProperty = "_moxStatPage";
const char* const kModuleProperty = "_moxStatModule";
const char* const kBookProperty = "_moxStatBookModel";

// Only a value whose type is exactly QString counts. An unset property gives an invalid QVariant
// and so nothing, and so does a number stored under the same name.
std::optional<QString> textProperty(const QObject* responder, const char* name)
{
    if (!responder)
        return std::nullopt;
    const QVariant value = responder->property(name);
    if (value.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    return value.toString();
}

void setProperty(QObject* responder, const char* name, const QVariant& value)
{
    if (responder)
        responder->setProperty(name, value);
}

// The responder's own name wins. The delegate is asked only when the responder is null or holds no
// text under that name.
std::optional<QString> contextName(const QObject* responder, const QObject* delegate, const char* name)
{
    if (auto own = textProperty(responder, name))
        return own;
    return textProperty(delegate, name);
}

} // namespace

std::optional<QString> BookAnalytics::statPage(const QObject* responder)
{
    return textProperty(responder, kPageProperty);
}

void BookAnalytics::setStatPage(QObject* responder, const std::optional<QString>& page)
{
    // An absent page stores an invalid QVariant, which removes the dynamic property, so a later
    // read returns nothing.
    setProperty(responder, kPageProperty, page ? QVariant(*page) : QVariant());
}

std::optional<QString> BookAnalytics::statModule(const QObject* responder)
{
    return textProperty(responder, kModuleProperty);
}

void BookAnalytics::setStatModule(QObject* responder, const std::optional<QString>& module)
{
    setProperty(responder, kModuleProperty, module ? QVariant(*module) : QVariant());
}

std::optional<BookListModel> BookAnalytics::statBookModel(const QObject* responder)
{
    if (!responder)
        return std::nullopt;
    const QVariant value = responder->property(kBookProperty);
    if (value.metaType() != QMetaType::fromType<BookListModel>())
        return std::nullopt;
    return value.value<BookListModel>();
}

void BookAnalytics::setStatBookModel(QObject* responder, const std::optional<BookListModel>& book)
{
    setProperty(responder, kBookProperty, book ? QVariant::fromValue(*book) : QVariant());
}

QVariantMap BookAnalytics::bookProperties(const BookListModel& book)
{
    // book_type takes the first fixed text only when bookStatus is exactly "01"; any other status,
    // including an empty one, gives the second.
    return {
        { QStringLiteral("novelID"), book.bookId },
        { QStringLiteral("novelName"), book.bookName },
        { QStringLiteral("authorByname"), book.authorPenname },
        { QStringLiteral("novelFirstType"), book.className },
        { QStringLiteral("novelSecondType"), book.channelName },
        { QStringLiteral("book_type"), book.bookStatus == QStringLiteral("01") ? QStringLiteral("连载") : QStringLiteral("完结") },
    };
}

std::optional<QVariantMap> BookAnalytics::statProperties(
    const QObject* responder, const QObject* delegate, const IndexPath& indexPath, const std::optional<BookListModel>& book)
{
    // A book passed in wins over the one stored on the responder, even when its id is 0, and then
    // nothing is sent.
    const std::optional<BookListModel> shown = book ? book : statBookModel(responder);
    if (!shown || shown->bookId == 0)
        return std::nullopt;
    QVariantMap properties = bookProperties(*shown);
    // A book with a source takes both names from it, even empty ones. Only a book without a source
    // asks the responder and then the delegate, and a name found nowhere is left out of the map.
    const std::optional<QString> page
        = shown->source ? std::optional(shown->source->sourcePageName) : contextName(responder, delegate, kPageProperty);
    const std::optional<QString> module
        = shown->source ? std::optional(shown->source->sourceModelName) : contextName(responder, delegate, kModuleProperty);
    if (page)
        properties.insert(QStringLiteral("pageName"), *page);
    if (module)
        properties.insert(QStringLiteral("moduleName"), *module);
    // The section becomes rowPos and the row is reported twice; for section 2, row 5 the map gets
    // rowPos 2, colPos 5 and module_sort 5.
    properties.insert(QStringLiteral("rowPos"), indexPath.section);
    properties.insert(QStringLiteral("colPos"), indexPath.row);
    properties.insert(QStringLiteral("module_sort"), indexPath.row);
    return properties;
}

void BookAnalytics::stat(const QObject* responder, const QObject* delegate, const IndexPath& indexPath,
    const QString& action, const std::optional<BookListModel>& book)
{
    AnalyticsClient* client = AnalyticsClient::sharedInstance();
    if (!client)
        return;
    if (const auto properties = statProperties(responder, delegate, indexPath, book))
        client->track(action, *properties);
}

void BookAnalytics::statDidSelect(
    const QObject* cell, const QObject* delegate, const IndexPath& indexPath, const std::optional<BookListModel>& book)
{
    // A null cell means the tapped row is off screen, so no click event is sent.
    if (cell)
        stat(cell, delegate, indexPath, kClickBook, book);
}

} // namespace moxsdk
