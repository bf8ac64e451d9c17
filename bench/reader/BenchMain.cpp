#include "ReaderStage.h"

#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"
#include "ReaderMoxSDK/platform/ui/PlatformUI.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace moxsdk;

// The reader runs offscreen in a widget application with its own kit home;
// the font database is prepared on the main thread first, as the kit does.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("MOXSDK_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    PlatformUI::initialize();
    TextLayoutBackend::standard();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReaderStage::release();
    return 0;
}
