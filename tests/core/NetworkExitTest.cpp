#include "LocalContentService.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// The kit's shared network managers each run a connection thread. Left to
// the end of the process, or to the application object's children, that
// thread can deliver an event into the application object as it is being
// destroyed: a crash at exit, now and then, under load.
TEST(NetworkExit, SharedNetworkManagersGoWhileTheApplicationStillDeliversEvents)
{
    LocalContentService service;
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(QStringLiteral(MOXSDK_NETWORK_EXIT_APP_PATH), { service.baseUrl() + QStringLiteral("/covers/guide-1.png") });
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

} // namespace

} // namespace moxsdk
