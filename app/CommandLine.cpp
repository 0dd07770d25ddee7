#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

std::optional<CommandLine> ParseCommandLine(int& exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Desktop client of the 3D multiple-object-tracking training service.");
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption environment("environment", "Service environment: Local, Dev, Staging, Prod or Offline.", "name");
    QCommandLineOption remote("remote-config", "Address of the remote-configuration endpoint.", "url");
    QCommandLineOption screenshot("screenshot", "Save a screenshot of the window to FILE, then quit.", "file");
    QCommandLineOption frames("frames", "Frames to run before the screenshot (default 30).", "count", "30");
    QCommandLineOption login("login", "Sign in at start-up (try-out and screenshots).", "user:password");
    QCommandLineOption signOut("sign-out-after", "Sign out N frames after a dashboard shows (screenshots).", "frames");
    parser.addOptions({environment, remote, screenshot, frames, login, signOut});
    if (!parser.parse(QCoreApplication::arguments())) {
        qCritical("%s", qPrintable(parser.errorText()));
        exitCode = 2;
        return std::nullopt;
    }
    if (parser.isSet("help")) {
        printf("%s", qPrintable(parser.helpText()));
        exitCode = 0;
        return std::nullopt;
    }
    if (parser.isSet("version")) {
        printf("%s %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(QCoreApplication::applicationVersion()));
        exitCode = 0;
        return std::nullopt;
    }
    CommandLine cl;
    cl.environment = parser.isSet(environment) ? parser.value(environment) : qEnvironmentVariable("VXO_ENVIRONMENT");
    cl.remoteConfigUrl = parser.isSet(remote) ? parser.value(remote) : qEnvironmentVariable("VXO_REMOTE_CONFIG_URL");
    cl.screenshotPath = parser.value(screenshot);
    cl.screenshotFrames = std::max(1, parser.value(frames).toInt());
    cl.autoLogin = parser.value(login);
    cl.signOutAfterFrames = std::max(0, parser.value(signOut).toInt());
    return cl;
}
