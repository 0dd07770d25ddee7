#include "app/AppScenes.h"
#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/Screenshot.h"
#include "app/TryOut.h"
#include "core/data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/FocusSystem.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDebug>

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
    Input::Install();
    FocusSystem::Install();
}

// The toolkit shows the configured display mode's cursor in the exercise.
void SetupHooks()
{
    if (PointerCursor* cursors = PointerCursor::Instance())
        cursors->SetRenderingModeSource([] {
            auto* data = SceneManager::Get().FindFirst<DataManager>();
            return data ? data->ConfigData.RenderingMode : QString();
        });
}

// The data store starts the program: remote configuration, packaged files, the login scene.
void SetupDataStore(const CommandLine& commandLine)
{
    DataManager::StartupSettings settings;
    settings.remoteConfigUrl = commandLine.remoteConfigUrl.trimmed();
    if (!commandLine.environment.trimmed().isEmpty()) {
        settings.environment = DataManager::ConfigTypeFromName(commandLine.environment.trimmed());
        if (!settings.environment)
            qWarning().noquote() << "No environment is named" << commandLine.environment << "- using Prod";
    }
    DataManager::SetStartupSettings(settings);
    DataManager::Instance();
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

    Theme::Apply(app);
    SetupEngine();
    SetupHooks();
    RegisterScenes();
    auto window = std::make_unique<MainWindow>();
    window->show();
    InstallTryOut(commandLine->autoLogin, commandLine->signOutAfterFrames);
    SetupDataStore(*commandLine);
    FrameDriver::Get().Start(60);
    if (!commandLine->screenshotPath.isEmpty())
        ScheduleScreenshot(window.get(), commandLine->screenshotPath, commandLine->screenshotFrames);

    const int result = app.exec();
    FrameDriver::Get().Stop();
    Engine::Shutdown();
    window.reset();
    return result;
}
