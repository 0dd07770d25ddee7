/*
 * Feeds argument lists and made-up environments to ParseCommandLine and checks the result, without
 * starting the program. A result carries either a parsed command line to run with, or an exit code
 * with text for the output or error stream. The table covers single options and their mistakes,
 * where a wrong call gives exit code 2 and an error text. The separate tests cover a call with
 * many options at once, the order of precedence between arguments and environment variables, and
 * the help text. Each parse gets its environment passed in, so the variables of the machine
 * running the tests have no influence.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {
struct Row {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* errContains;   // empty: no error text
    // The default lets rows that expect no environment leave the field out. The comparison is then
    // with an empty string.
    QString environment = {};  // what a run gets
};
// GoogleTest finds this overload by its name and prints the row's name in messages, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class CommandLineTable : public ::testing::TestWithParam<Row> {};

TEST_P(CommandLineTable, RunsOrSaysWhatIsAllowed)
{
    const Row& row = GetParam();
    // The program's name goes in front because the parser expects a full argument list, as main
    // receives it. A row's own arguments start at index 1.
    const CommandLineParse parsed = ParseCommandLine(QStringList{"vxoclient"} + row.arguments, QProcessEnvironment());
    EXPECT_EQ(parsed.exitCode, row.exitCode);
    // An empty errContains points at the terminating zero, so the condition is false for rows that
    // expect no error. A failed parse must yield no command line and must keep its message out of
    // the normal output.
    if (*row.errContains) {
        EXPECT_FALSE(parsed.commandLine);
        EXPECT_TRUE(parsed.err.contains(row.errContains)) << parsed.err.toStdString();
        EXPECT_TRUE(parsed.out.isEmpty());
    } else {
        EXPECT_TRUE(parsed.err.isEmpty()) << parsed.err.toStdString();
    }
    // Exit code 0 does not imply a command line: --help succeeds without one. The environment is
    // therefore compared only where there is something to run.
    if (parsed.commandLine) {
        EXPECT_EQ(parsed.commandLine->environment, row.environment);
    }
}

// The row names become part of the test names, so they must be unique and consist of letters and
// digits. A misspelled value, as in MisspelledEnvironment, stops the run with the list of allowed
// names.
INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineTable,
    ::testing::Values(
        Row{"Nothing", {}, 0, ""}, Row{"KnownEnvironment", {"--environment", "Local"}, 0, "", "Local"},
        Row{"EnvironmentIgnoresLetterCase", {"--environment=staging"}, 0, "", "staging"},
        // Used to fall back to Prod with one log line.
        Row{"MisspelledEnvironment",
            {"--environment", "Lcoal"},
            2,
            "--environment \"Lcoal\" names no environment; use one of: Local, Dev, Staging, Prod, Offline"},
        Row{"EmptyEnvironment", {"--environment", ""}, 2, "use one of: Local, Dev, Staging, Prod, Offline"},
        Row{"UnknownOption", {"--enviroment", "Local"}, 2, "Unknown option 'enviroment'"},
        Row{"UnknownOptionListsTheOptions", {"--fast"}, 2, "--screenshot <file>"},
        Row{"OptionWithoutItsValue", {"--environment"}, 2, "Missing value after '--environment'"},
        Row{"StrayArgument", {"Local"}, 2, "unexpected argument \"Local\""},
        Row{"FramesNotANumber", {"--screenshot", "a.png", "--frames", "ten"}, 2, "--frames takes a whole number"},
        Row{"FramesZero", {"--frames", "0"}, 2, "--frames takes a whole number"},
        Row{"LoginWithoutPassword", {"--login", "alex.trainee"}, 2, "--login takes USER:PASSWORD"},
        Row{"SignOutAfterNotANumber", {"--sign-out-after", "soon"}, 2, "--sign-out-after takes a whole number"},
        Row{"EmptyDataFolder", {"--data-folder", " "}, 2, "--data-folder takes a folder"},
        Row{"Help", {"--help"}, 0, ""}, Row{"Version", {"--version"}, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, TakesEveryOption)
{
    // Some values are chosen for their shape: "a:b:c" must arrive whole, with its second colon,
    // and "/tmp/vxo-a/../vxo-b" must come back as "/tmp/vxo-b".
    const auto parsed = ParseCommandLine(
        {"vxoclient", "--environment", "Dev", "--remote-config", "https://c.example.org/", "--screenshot", "s.png",
         "--frames", "90", "--login", "a:b:c", "--sign-out-after", "12", "--data-folder", "/tmp/vxo-a/../vxo-b",
         "--reset-password", "ann@example.org", "--quit-when-settled"},
        QProcessEnvironment());
    ASSERT_TRUE(parsed.commandLine);
    EXPECT_EQ(parsed.commandLine->environment, "Dev");
    EXPECT_EQ(parsed.commandLine->remoteConfigUrl, "https://c.example.org/");
    EXPECT_EQ(parsed.commandLine->screenshotPath, "s.png");
    EXPECT_EQ(parsed.commandLine->screenshotFrames, 90);
    EXPECT_EQ(parsed.commandLine->autoLogin, "a:b:c");
    EXPECT_EQ(parsed.commandLine->signOutAfterFrames, 12);
    EXPECT_EQ(parsed.commandLine->dataFolder, "/tmp/vxo-b");
    EXPECT_EQ(parsed.commandLine->resetPasswordEmail, "ann@example.org");
    EXPECT_TRUE(parsed.commandLine->quitWhenSettled);
    EXPECT_FALSE(ParseCommandLine({"vxoclient"}, QProcessEnvironment()).commandLine->quitWhenSettled);
}

TEST(CommandLine, EnvironmentVariablesFillWhatTheCommandLineLeavesOpen)
{
    QProcessEnvironment env;
    // The spaces around the value are deliberate: the parser has to trim them before it looks the
    // name up.
    env.insert("VXO_ENVIRONMENT", " Offline ");
    env.insert("VXO_REMOTE_CONFIG_URL", "https://c.example.org/");
    auto parsed = ParseCommandLine({"vxoclient"}, env);
    ASSERT_TRUE(parsed.commandLine);
    EXPECT_EQ(parsed.commandLine->environment, "Offline");
    EXPECT_EQ(parsed.commandLine->remoteConfigUrl, "https://c.example.org/");

    // The variable still says Offline here, so getting Prod shows that an option on the command
    // line wins over the environment.
    parsed = ParseCommandLine({"vxoclient", "--environment", "Prod"}, env);
    ASSERT_TRUE(parsed.commandLine);
    EXPECT_EQ(parsed.commandLine->environment, "Prod");

    // A bad value from the environment is as fatal as one from the command line. The message names
    // the variable, so the user knows where to correct it.
    env.insert("VXO_ENVIRONMENT", "Lcoal");
    parsed = ParseCommandLine({"vxoclient"}, env);
    EXPECT_FALSE(parsed.commandLine);
    EXPECT_EQ(parsed.exitCode, 2);
    EXPECT_TRUE(parsed.err.contains("VXO_ENVIRONMENT \"Lcoal\" names no environment")) << parsed.err.toStdString();
}

TEST(CommandLine, HelpNamesTheDisplayNeedAndTheEnvironments)
{
    const auto parsed = ParseCommandLine({"vxoclient", "--help"}, QProcessEnvironment());
    EXPECT_FALSE(parsed.commandLine);
    EXPECT_TRUE(parsed.out.contains("xvfb-run -a"));
    EXPECT_TRUE(parsed.out.contains("Staging"));
    EXPECT_TRUE(parsed.out.contains("Offline"));
}
}  // namespace
