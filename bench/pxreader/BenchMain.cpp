#include "ReaderMoxSDK/platform/text/TextLayoutBackend.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace moxsdk;

// Benchmarks run headless with an application object, as the engine needs
// the font database prepared on the main thread; a widget one, for the page
// views.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TextLayoutBackend::standard();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
