// fakeservice: the local stand-in service for the try-out. Serves on 127.0.0.1 until
// interrupted.
#include "engine/platform/SessionPassPhrase.h"
#include "tools/fakeservice/DemoService.h"
#include "tools/fakeservice/EncryptedSessionIntake.h"
#include "tools/fakeservice/FakeService.h"
#include "tools/fakeservice/FaultOption.h"
#include "tools/fakeservice/RouteFile.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <pthread.h>
#include <string>

namespace {
constexpr int kDefaultPort = 8765;

void PrintHelp()
{
    std::printf(
        "Usage: fakeservice [--port N] [--demo] [--routes FILE] [--fault \"VERB PATH=KIND\"]\n"
        "  --port N            listen on 127.0.0.1:N (default %d; 0 takes a free port)\n"
        "  --demo              serve the demo data (accounts, organisation, program, sessions)\n"
        "  --demo-accounts     print the demo sign-ins and exit\n"
        "  --demo-members N    with --demo: N more trainees in the organisation\n"
        "  --routes FILE       serve the routes of a route file (may repeat)\n"
        "  --fault \"VERB PATH=KIND\"       misbehave on every matching request (may repeat)\n"
        "  --fault-once \"VERB PATH=KIND\"  misbehave on the next matching request only\n"
        "      VERB: GET, POST, PUT, DELETE or *; PATH without query, a final * for a prefix;\n"
        "      KIND: delay:MS, no-reply, drop, status:CODE, body:FILE, malformed\n"
        "      e.g. --fault \"POST /authenticate=delay:5000\"\n"
        "  --help              show this text\n",
        kDefaultPort);
}

// The folder comes from a macro fixed at compile time; --demo and --demo-accounts both read from
// it.
const std::string kDemoFolder = std::string(FAKESERVICE_FIXTURES_DIR) + "/demo";

// The result is the program's exit code. The table goes to stdout and a load failure to stderr; no
// service is started.
int PrintDemoAccounts()
{
    const auto accounts = DemoService::LoadAccounts(kDemoFolder);
    if (!accounts) {
        std::fprintf(stderr, "fakeservice: %s\n", qPrintable(accounts.Error()));
        return 1;
    }
    std::printf("%-20s %-16s %s\n", "user name", "password", "role");
    for (const DemoAccount& a : accounts.Value())
        std::printf("%-20s %-16s %s (%s)\n", a.userName.c_str(), a.password.c_str(), a.title.c_str(), a.role.c_str());
    return 0;
}

bool ParsePort(const char* text, int& port)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Rejects text without digits, text with something after them ("80x") and numbers out of
    // range; on overflow strtol gives LONG_MAX or LONG_MIN, which the range test catches too. The
    // caller's port is then left as it was.
    if (end == text || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<int>(value);
    return true;
}
}

// Reads the command line first, then blocks the stop signals, creates the GUI application, fills
// and starts the service, and waits for a signal. Exit code 2 means a bad argument, 1 something
// that could not be loaded or started, and 0 a normal end.
int main(int argc, char** argv)
{
    int port = kDefaultPort;
    std::vector<std::string> routeFiles;
    bool demo = false;
    int demoMembers = 0;
    std::vector<std::pair<FaultOption, bool>> faults;  // bool: once
    // An option that takes a value is recognised only if another argument follows; "--port" as the
    // last word falls through to the unknown-argument branch. The ++i in a branch steps over the
    // value so that it is not read as an option.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--port" && i + 1 < argc) {
            if (!ParsePort(argv[++i], port)) {
                std::fprintf(stderr, "fakeservice: bad port \"%s\"\n", argv[i]);
                return 2;
            }
        } else if (arg == "--demo") {
            demo = true;
        } else if (arg == "--demo-members" && i + 1 < argc) {
            char* end = nullptr;
            const long count = std::strtol(argv[++i], &end, 10);
            // The upper bound also makes the cast to int below lossless.
            if (end == argv[i] || *end != '\0' || count < 0 || count > 1000000) {
                std::fprintf(stderr, "fakeservice: bad member count \"%s\"\n", argv[i]);
                return 2;
            }
            demoMembers = int(count);
        } else if (arg == "--demo-accounts") {
            return PrintDemoAccounts();
        } else if (arg == "--routes" && i + 1 < argc) {
            routeFiles.push_back(argv[++i]);
        } else if ((arg == "--fault" || arg == "--fault-once") && i + 1 < argc) {
            auto fault = ParseFaultOption(argv[++i]);
            if (!fault) {
                std::fprintf(stderr, "fakeservice: %s\n", qPrintable(fault.Error()));
                return 2;
            }
            faults.emplace_back(std::move(fault).Value(), arg == "--fault-once");
        } else {
            std::fprintf(stderr, "fakeservice: unknown argument \"%s\"\n", arg.c_str());
            PrintHelp();
            return 2;
        }
    }

    // Block the stop signals before any thread starts, then wait for one here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that creates them, so none started after this takes
    // SIGINT or SIGTERM by its default action, which would end the process before the log is
    // printed. sigwait also needs the signals blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The report stand-in draws PDF files with text, which needs a GUI application: an
    // offscreen one, as the service never shows a window.
    // Its note about a missing runtime folder would come before the line that names the
    // address, which the try-outs read first: a service never needs that folder.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because a lambda converts to a plain function pointer only if it captures nothing.
    // Other messages go on to the handler that was there before.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String("XDG_RUNTIME_DIR"))) return;
        if (previous) previous(type, context, text);
    });
    // Built after the variable above is set, since the platform is chosen in this constructor. Its
    // event loop is never run: the main thread goes to sigwait.
    QGuiApplication gui(argc, argv);

    FakeService service;
    // Kept sessions are deciphered with the pass phrase this build shares with the client.
    std::unique_ptr<EncryptedSessionIntake> intake;
    if (demo) {
        // The intake is declared after the service and so destroyed before it, which means the
        // service it was given outlives it.
        intake = std::make_unique<EncryptedSessionIntake>(service, SessionPassPhrase());
        if (const Status installed = DemoService::Install(service, kDemoFolder, demoMembers); !installed) {
            std::fprintf(stderr, "fakeservice: %s\n", qPrintable(installed.Error()));
            return 1;
        }
    }
    for (const auto& file : routeFiles) {
        if (const Status loaded = LoadRouteFile(service, file); !loaded) {
            std::fprintf(stderr, "fakeservice: %s\n", qPrintable(loaded.Error()));
            return 1;
        }
    }
    // Faults are set before Start, as the routes are, so the very first request can already meet
    // them.
    for (auto& [option, once] : faults) {
        if (once) service.SetNextFault(option.key, option.fault);
        else service.SetFault(option.key, option.fault);
    }
    if (service.Start(port) == 0) {
        std::fprintf(stderr, "fakeservice: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    // The address is asked of the service after Start, because --port 0 leaves the choice of port
    // until then.
    std::printf("fakeservice listening on %s\n", service.BaseUrl().c_str());
    // Output to a pipe is buffered in blocks, and this thread now sleeps in sigwait: without the
    // flush a reader would not see the address.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    std::printf("fakeservice stopping (%s)\n", strsignal(received));
    service.Stop();
    // What it was asked, in arrival order (paths only: queries and bodies may hold personal data),
    // so that a try-out can tell what reached the service.
    for (const RecordedRequest& request : service.Log().All())
        std::printf("received %s %s\n", request.verb.c_str(), request.path.c_str());
    std::fflush(stdout);
    return 0;
}
