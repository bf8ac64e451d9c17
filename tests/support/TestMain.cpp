#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test binary runs with an offscreen QApplication and its own kit home,
// so tests never touch a developer's real folders.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("MOXSDK_HOME"))
        qputenv("MOXSDK_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("moxsdk-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
