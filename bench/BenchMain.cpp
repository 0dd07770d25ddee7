// Benchmarks run inside an offscreen QApplication, like the tests.
#include "engine/core/Engine.h"
#include "engine/platform/LocalZone.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    LocalZone::ReadRulesOnce();  // as the program does
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Engine::Shutdown();
    return 0;
}
