#pragma once
// The program's command line. Settings given here win over the environment variables.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct CommandLine {
    QString environment;      // --environment / VXO_ENVIRONMENT: Local, Dev, Staging, Prod, Offline
    QString remoteConfigUrl;  // --remote-config / VXO_REMOTE_CONFIG_URL
    QString screenshotPath;   // --screenshot FILE: save the window after --frames frames, then quit
    int screenshotFrames = 30;
    QString autoLogin;             // --login USER:PASSWORD (try-out and screenshots only)
    int signOutAfterFrames = 0;    // --sign-out-after N: sign out N frames after a dashboard shows (screenshots)
    QString resetPasswordEmail;    // --reset-password EMAIL: ask for a password reset at start (try-out)
    QString link;                  // a sign-in link (vxo:...) the desktop opened the client with
    bool playSession = false;      // --play-session: play the trainee's session, save --screenshot at its end (try-out)
    QString dataFolder;            // --data-folder DIR: a data folder of its own, so a client of its own
    bool developer = false;        // --developer: the exercise picker after sign-in
    bool quitWhenSettled = false;  // --quit-when-settled: quit once the sign-in screen is idle (start-up timing)
};

// What the command line asks for: a run (`commandLine`), or only texts to print (help,
// version, or an error saying what is allowed) and the exit code.
struct CommandLineParse {
    std::optional<CommandLine> commandLine;
    int exitCode = 0;
    QString out;  // for standard output
    QString err;  // for standard error
};

// `arguments` starts with the program's name. Unknown options, extra arguments, an unknown
// environment and values that are not what an option takes are errors (exit code 2).
// `variable` gives an environment variable's value (empty when it is not set).
CommandLineParse ParseCommandLine(const QStringList& arguments, const std::function<QString(const char*)>& variable);
CommandLineParse ParseCommandLine(const QStringList& arguments, const QProcessEnvironment& environment);
// Over this process's environment, read variable by variable: a copy of the whole environment
// would only map more of Qt Core at start.
CommandLineParse ParseCommandLine(const QStringList& arguments);
