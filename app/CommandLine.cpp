/*
 * Turns the program's arguments and two environment variables into either settings for a run or
 * text to print with an exit code. Parsing prints nothing and never ends the process; the caller
 * acts on the result. The checks run in order: syntax, help and version, the link, the
 * environment, then the remaining values, and the first failure is the one reported. The three
 * overloads differ only in how a variable is read.
 */
#include "app/CommandLine.h"

#include "core/data/DataManager.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace {
constexpr int kUsageError = 2;
constexpr const char* kEnvironmentVariable = "VXO_ENVIRONMENT";
constexpr const char* kRemoteConfigVariable = "VXO_REMOTE_CONFIG_URL";

QString EnvironmentNames()
{
    QStringList names;
    // Relies on the enum's values running from 0 without gaps and on Offline being the last; a
    // type added after it would be missing from the help and the error texts.
    for (int i = 0; i <= static_cast<int>(DataManager::ConfigType::Offline); ++i)
        names << DataManager::ConfigTypeName(static_cast<DataManager::ConfigType>(i));
    return names.join(", ");
}

// Gives nullopt for text that is not a whole number, does not fit an int or lies below `minimum`.
// With a minimum of 1, " 12 " gives 12, while "0", "1.5" and "99999999999" give nullopt.
std::optional<int> WholeNumber(const QString& text, int minimum)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < minimum) return std::nullopt;
    return value;
}
}

CommandLineParse ParseCommandLine(const QStringList& arguments, const std::function<QString(const char*)>& variable)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Desktop client of the 3D multiple-object-tracking training service.\n"
        "Needs a display; without one, run it under xvfb-run -a.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption environment("environment", "Service environment: " + EnvironmentNames() + " (default Prod).",
                                   "name");
    QCommandLineOption remote("remote-config", "Address of the remote-configuration endpoint.", "url");
    QCommandLineOption screenshot("screenshot", "Save a screenshot of the window to FILE, then quit.", "file");
    QCommandLineOption frames("frames", "Frames to run before the screenshot (default 30).", "count", "30");
    QCommandLineOption login("login", "Sign in at start-up (try-out and screenshots).", "user:password");
    QCommandLineOption signOut("sign-out-after", "Sign out N frames after a dashboard shows (screenshots).", "frames");
    QCommandLineOption dataFolder(
        "data-folder",
        "Keep sign-ins, sessions and media in DIR instead of the per-user data folder; a client runs per data "
        "folder, so this one runs beside a client on another folder (tests, screenshots).",
        "dir");
    QCommandLineOption reset("reset-password", "Ask for a password reset for EMAIL at start-up (try-out).", "email");
    QCommandLineOption play("play-session",
                            "Start the session from the trainee dashboard, answer every trial with the pointer and "
                            "save --screenshot at the results, or at the failed-submission popup, then keep the "
                            "session and sign out (try-out).");
    QCommandLineOption developer("developer", "Open the developers' exercise picker after sign-in.");
    QCommandLineOption settled("quit-when-settled", "Quit once the sign-in screen is idle (start-up timing).");
    parser.addOptions(
        {environment, remote, screenshot, frames, login, signOut, dataFolder, reset, play, developer, settled});
    parser.addPositionalArgument("link", "A sign-in link (vxo:...) to open; a running client takes it over.", "[link]");

    CommandLineParse result;
    // `commandLine` stays empty on this path, which is how the caller knows there is nothing to
    // run.
    const auto fail = [&](const QString& error) {
        result.exitCode = kUsageError;
        result.err = QString("vxoclient: %1\n\n%2").arg(error, parser.helpText());
        return result;
    };
    // parse() only reports errors, whereas QCommandLineParser::process() would print and exit by
    // itself. That is why help and version are handled by hand below.
    if (!parser.parse(arguments)) return fail(parser.errorText());
    // Answered before any value is checked, so "--help --frames x" still prints the help with exit
    // code 0. Help also wins over --version.
    if (parser.isSet(help) || parser.isSet("help-all")) {
        result.out = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.out =
            QString("%1 %2\n").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
        return result;
    }
    const QStringList positional = parser.positionalArguments();
    // The scheme matches in any letter case, so "VXO:abc" counts as a link. Two arguments are
    // refused even if both are links.
    const bool isLink = positional.size() == 1 && positional.constFirst().startsWith("vxo:", Qt::CaseInsensitive);
    if (!positional.isEmpty() && !isLink)
        return fail(QString("unexpected argument \"%1\"").arg(positional.constFirst()));

    CommandLine cl;
    const bool environmentGiven = parser.isSet(environment);
    // The option replaces the variable even when its value is empty. An empty option value is
    // still checked below, while an unset or blank variable passes and leaves the environment
    // empty.
    cl.environment = (environmentGiven ? parser.value(environment) : variable(kEnvironmentVariable)).trimmed();
    if ((environmentGiven || !cl.environment.isEmpty()) && !DataManager::ConfigTypeFromName(cl.environment)) {
        const QString source = environmentGiven ? QString("--environment") : QString("VXO_ENVIRONMENT");
        // Built without the helper above, so the message names the source of the bad value and
        // lists the choices without the whole help text.
        result.exitCode = kUsageError;
        result.err = QString("vxoclient: %1 \"%2\" names no environment; use one of: %3\n")
                         .arg(source, cl.environment, EnvironmentNames());
        return result;
    }
    cl.remoteConfigUrl = parser.isSet(remote) ? parser.value(remote) : variable(kRemoteConfigVariable);
    cl.screenshotPath = parser.value(screenshot);
    // The option's default of "30" goes through the same check, so there is a value to read even
    // when --frames is not given.
    const auto frameCount = WholeNumber(parser.value(frames), 1);
    if (!frameCount)
        return fail(QString("--frames takes a whole number of at least 1, not \"%1\"").arg(parser.value(frames)));
    cl.screenshotFrames = *frameCount;
    cl.autoLogin = parser.value(login);
    cl.playSession = parser.isSet(play);
    cl.developer = parser.isSet(developer);
    cl.quitWhenSettled = parser.isSet(settled);
    if (parser.isSet(login) && !cl.autoLogin.contains(':')) return fail("--login takes USER:PASSWORD");
    if (parser.isSet(signOut)) {
        // Zero is accepted here, unlike for --frames; negative numbers are refused.
        const auto after = WholeNumber(parser.value(signOut), 0);
        if (!after)
            return fail(
                QString("--sign-out-after takes a whole number of frames, not \"%1\"").arg(parser.value(signOut)));
        cl.signOutAfterFrames = *after;
    }
    if (parser.isSet(dataFolder)) {
        if (parser.value(dataFolder).trimmed().isEmpty()) return fail("--data-folder takes a folder");
        // Resolved against the working directory now, so a later change of directory does not move
        // the folder: "data" given in /tmp becomes /tmp/data.
        cl.dataFolder = QDir(parser.value(dataFolder)).absolutePath();
    }
    cl.resetPasswordEmail = parser.value(reset);
    if (isLink) cl.link = positional.constFirst();
    result.commandLine = cl;
    return result;
}

CommandLineParse ParseCommandLine(const QStringList& arguments, const QProcessEnvironment& environment)
{
    // The lambda holds `environment` by reference, which is enough because variables are read only
    // during this call. A missing name gives an empty string.
    return ParseCommandLine(arguments, [&](const char* name) { return environment.value(QString::fromLatin1(name)); });
}

CommandLineParse ParseCommandLine(const QStringList& arguments)
{
    return ParseCommandLine(arguments, [](const char* name) { return qEnvironmentVariable(name); });
}
