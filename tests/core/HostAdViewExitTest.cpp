#include <QProcess>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// A page torn down after the main loop ended lets its advertisement module
// go then: a deferred deletion is never delivered any more, yet the host's
// view must not be left behind.
TEST(HostAdViewExit, AViewWhoseModuleGoesAfterTheMainLoopIsDeletedWithTheApplication)
{
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(QStringLiteral(MOXSDK_AD_VIEW_EXIT_APP_PATH));
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

} // namespace

} // namespace moxsdk
