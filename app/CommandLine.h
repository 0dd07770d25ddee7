#pragma once
// The program's command line. Settings given here win over the environment variables.
#include <QString>
#include <optional>

struct CommandLine {
    QString environment;        // --environment / VXO_ENVIRONMENT: Local, Dev, Staging, Prod, Offline
    QString remoteConfigUrl;    // --remote-config / VXO_REMOTE_CONFIG_URL
    QString screenshotPath;     // --screenshot FILE: save the window after --frames frames, then quit
    int screenshotFrames = 30;
    QString autoLogin;          // --login USER:PASSWORD (try-out and screenshots only)
    int signOutAfterFrames = 0; // --sign-out-after N: sign out N frames after a dashboard shows (screenshots)
};

// Parses the arguments of the running QApplication. Prints help or an error and returns
// nothing when the program should exit (with exitCode set).
std::optional<CommandLine> ParseCommandLine(int& exitCode);
