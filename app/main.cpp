#include "app/AppScenes.h"
#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <QApplication>

namespace {
void SetupApplication(QCoreApplication& app)
{
    app.setApplicationName("vxoclient");
    QGuiApplication::setApplicationDisplayName("VXO Training");
    app.setOrganizationName("VXO");
    app.setApplicationVersion(QStringLiteral(APP_VERSION));
}

void SetupEngine()
{
    Engine::Install();
    Time::SetMaximumDeltaTime(1.0f / 3.0f);
}


bool WantsTextOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-h" || a == "--help" || a == "-v" || a == "--version" || a == "--help-all") return true;
    }
    return false;
}
}

int main(int argc, char** argv)
{
    if (WantsTextOnly(argc, argv)) {  // help needs no display
        QCoreApplication core(argc, argv);
        SetupApplication(core);
        int exitCode = 0;
        ParseCommandLine(exitCode);
        return exitCode;
    }
    QApplication app(argc, argv);
    SetupApplication(app);
    int exitCode = 0;
    const auto commandLine = ParseCommandLine(exitCode);
    if (!commandLine) return exitCode;

    SetupEngine();
    RegisterScenes();
    auto window = std::make_unique<MainWindow>();
    window->show();
    SceneManager::Get().LoadScene("LoginScene");
    FrameDriver::Get().Start(60);
    if (!commandLine->screenshotPath.isEmpty())
        ScheduleScreenshot(window.get(), commandLine->screenshotPath, commandLine->screenshotFrames);

    const int result = app.exec();
    FrameDriver::Get().Stop();
    Engine::Shutdown();
    window.reset();
    return result;
}
