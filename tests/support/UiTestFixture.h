#pragma once

#include "ReaderMoxSDK/platform/ui/PlatformUI.h"
#include "ReaderMoxSDK/platform/ui/ViewController.h"
#include "ReaderMoxSDK/platform/ui/Window.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace moxsdk {

// Real widgets offscreen in the kit's phone-sized window; transitions are
// instant unless a test switches animations back on.
class UiTestFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlatformUI::initialize();
        PlatformUI::setAnimationsEnabled(false);
        window = std::make_unique<Window>();
    }
    void TearDown() override
    {
        window.reset();
        PlatformUI::setAnimationsEnabled(true);
    }

    void showWindow()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Shows the window with a plain root screen standing for the host's.
    ViewController* showHostScreen()
    {
        auto* host = new ViewController;
        window->setRootViewController(host);
        showWindow();
        return host;
    }

    static QString outputPath(const QString& fileName)
    {
        const QString folder = qEnvironmentVariable("MOXSDK_TEST_OUTPUT", QDir::current().absoluteFilePath(QStringLiteral("test-output")));
        return QDir(folder).absoluteFilePath(fileName);
    }

    std::unique_ptr<Window> window;
};

} // namespace moxsdk
