/*
 * Brings the client up in a fixed order and takes it down again. The command line is read before
 * the GUI application exists, so help and errors can end the process early, and the link hand-over
 * can end it before a window is built. Theme, engine, ports and scenes come next, then the window
 * that hosts them. The try-out helpers connect to SceneLoaded before the data store is set up, so
 * they miss no load it starts. The frame driver starts after that and is the first thing stopped
 * once the event loop ends.
 */
#include "app/AppPorts.h"
#include "app/SessionGuards.h"
#include "app/AppScenes.h"
#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/DeveloperStart.h"
#include "app/Screenshot.h"
#include "app/SettledQuit.h"
#include "app/TryOut.h"
#include "app/TryOutSession.h"
#include "core/data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/LocalZone.h"
#include "engine/platform/WindowSetup.h"
#include "engine/widgets/FocusSystem.h"
#include "engine/widgets/SvgImageStore.h"
#include "ui/theme/ShadowTileStore.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDebug>

#include <cstdio>

namespace {
// Called once for the command-line application and again for the GUI one, so both carry the same
// names and version.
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
    WindowSetup::Install();  // every quit forgets the window, so the next launch opens the default one
}

// The data store starts the program: remote configuration, packaged files, the login scene.
void SetupDataStore(const CommandLine& commandLine)
{
    DataManager::StartupSettings settings;
    settings.remoteConfigUrl = commandLine.remoteConfigUrl.trimmed();
    // With no environment given, the default in StartupSettings stands.
    if (!commandLine.environment.isEmpty())  // checked by the command line
        settings.environment = DataManager::ConfigTypeFromName(commandLine.environment);
    // Set before Instance() is called, so a store created by that call finds them in place.
    DataManager::SetStartupSettings(settings);
    SetupSessionGuards(DataManager::Instance());
}

// Help, version and command-line errors print without a display.
std::optional<CommandLine> ReadCommandLine(int argc, char** argv, int& exitCode)
{
    // Lives only in this function: Qt allows one application object at a time, so it must be gone
    // before main creates the QApplication.
    QCoreApplication core(argc, argv);
    SetupApplication(core);
    const CommandLineParse parsed = ParseCommandLine(core.arguments());
    if (!parsed.out.isEmpty()) std::fputs(qPrintable(parsed.out), stdout);
    if (!parsed.err.isEmpty()) std::fputs(qPrintable(parsed.err), stderr);
    // Used by main only when no command line comes back; otherwise the event loop's result is
    // returned.
    exitCode = parsed.exitCode;
    return parsed.commandLine;
}
}

int main(int argc, char** argv)
{
    LocalZone::ReadRulesOnce();
    int exitCode = 0;
    const auto commandLine = ReadCommandLine(argc, argv, exitCode);
    if (!commandLine) return exitCode;
    QApplication app(argc, argv);
    SetupApplication(app);
    // Has to precede the first use of AppFolders below: the hand-over's name and both cache
    // folders are built from its paths.
    if (!commandLine->dataFolder.isEmpty()) AppFolders::SetDataFolderOverride(commandLine->dataFolder);
    // A second start on the same data folder hands over to the running client and quits.
    LinkHandOver handOver(LinkHandOver::NameFor(AppFolders::SecureDataFolder()));
    // Every other role carries on as a client of its own, Failed and Secondary included.
    if (SetupLinkHandOver(handOver, commandLine->link) == LinkHandOver::Role::Handed) return 0;
    ShadowTileStore::SetFolder(AppFolders::DataFolder() + QStringLiteral("/cache"));  // blurred once, read after
    SvgImageStore::SetFolder(AppFolders::DataFolder() + QStringLiteral("/cache/svg"));  // drawn once, read after

    Theme::Apply(app);
    SetupEngine();
    SetupPorts();
    RegisterScenes();
    auto window = std::make_unique<MainWindow>();
    window->ShowAsRemembered();
    InstallTryOut(commandLine->autoLogin, commandLine->signOutAfterFrames, commandLine->resetPasswordEmail);
    if (commandLine->quitWhenSettled) QuitWhenSignInSettled();
    SetupDataStore(*commandLine);
    FrameDriver::Get().Start();  // at the screen's refresh rate
    if (commandLine->developer) InstallDeveloperStart();
    // A played session saves to the screenshot path at its own end, so the frame-counted
    // screenshot, which would quit midway, is not scheduled beside it.
    if (commandLine->playSession)
        InstallSessionTryOut(window.get(), commandLine->screenshotPath, commandLine->screenshotFrames);
    else if (!commandLine->screenshotPath.isEmpty())
        ScheduleScreenshot(window.get(), commandLine->screenshotPath, commandLine->screenshotFrames);

    const int result = app.exec();
    FrameDriver::Get().Stop();
    Engine::Shutdown();
    // The host widget given to SceneManager belongs to this window, so it stays valid through the
    // engine's shutdown and is destroyed here, while the QApplication still exists.
    window.reset();
    return result;
}
