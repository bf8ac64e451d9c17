/*
 * Builds the search steps of the screenshot tour. The search page is opened by route, a character
 * is committed as an input method would commit it, and the query is submitted with Return. The
 * field is then cleared to show the history, and the page is closed. searchPage finds the page on
 * whichever stack the route put it, so each later step acts on the page the first step opened and
 * does nothing if it is gone.
 */
#include "SearchTourSteps.h"

#include "HostApp.h"
#include "HostScreen.h"
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"

#include "ReaderMoxSDK/books/search/BookSearchViewController.h"

#include "ReaderMoxSDK/core/screens/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/views/TextField.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace moxsdk {

namespace {

BookSearchViewController* searchPage()
{
    kit::TabBarController* tabBar = ReaderTavSDK::shared().tabBarController();
    if (!tabBar)
        return nullptr;
    // Routed screens go on the stack that holds the tab bar, or on the selected tab's.
    for (ViewController* stack : { static_cast<ViewController*>(tabBar->navigationController()), tabBar->selectedViewController() }) {
        // The tab bar's own stack is tried first, then the selected tab. A null entry or one that
        // is not a navigation stack yields no page, and the loop goes on.
        auto* navigation = qobject_cast<NavigationController*>(stack);
        if (auto* page = navigation ? qobject_cast<BookSearchViewController*>(navigation->topViewController()) : nullptr)
            return page;
    }
    return nullptr;
}

// Types as the input method delivers Chinese text: committed into the field.
void commit(TextField* field, const QString& text)
{
    // The field takes focus before the event. An input-method event that carries only a commit
    // string inserts it as final text, with no preedit.
    field->becomeFirstResponder();
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(field, &event);
}

void pressReturn(TextField* field)
{
    // Only a key press of Return with no modifier is sent, straight to the field, to submit the
    // text committed in the step before.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &press);
}

} // namespace

QList<ScreenshotTour::Step> searchTourSteps(HostApp* app)
{
    return {
        { QStringLiteral("40-search-page.png"),
            [app] {
                app->showHostScreen();
                ReaderTavSDK::shared().openTavSdkFromViewController(app->hostScreen(), QStringLiteral("moxpath://search"));
            } },
        { QStringLiteral("41-search-suggestions.png"),
            [] {
                if (BookSearchViewController* page = searchPage())
                    commit(page->textField(), QStringLiteral("剑"));
            } },
        { QStringLiteral("42-search-results.png"),
            [] {
                if (BookSearchViewController* page = searchPage())
                    pressReturn(page->textField());
            } },
        { QStringLiteral("43-search-history.png"),
            [] {
                BookSearchViewController* page = searchPage();
                if (!page)
                    return;
                page->textField()->becomeFirstResponder();
                // Focus comes first, then the field's clear action empties it.
                page->textField()->clearAction()->trigger();
            } },
        { QStringLiteral("44-host-after-search.png"),
            [] {
                if (BookSearchViewController* page = searchPage())
                    page->dismiss(false);
            } },
    };
}

} // namespace moxsdk
