// Frame pacing of a training session in a real window: the training scene with the OpenGL
// arena view on the demo trainee's next session, the frame driver paced as in the program
// (its precise timer at the screen's rate), a key pressed after a second to leave the idle
// cube, then trials (presentation, movement, answer left to time out) for the measured span.
// Counts the frames that came later than one frame budget after they were due (a gap between
// two frames of more than two budgets), for the engine's frames and for the view's swaps.
// Goal: under 0.1 % of the frames. Run under a display: bench/frame_pacing.sh.
// Usage: FramePacing [SECONDS] [2D|Anaglyph|"Active 3D"] [WIDTH HEIGHT]  (default 60 s, 2D, 1440 x 900);
// QUALITY=0..3 in the environment holds that anti-aliasing level instead of adapting it.
#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/media/SilentAudioPlayer.h"
#include "engine/render/qt/GlArenaView.h"
#include "engine/widgets/FocusSystem.h"
#include "records/Json.h"
#include "engine/media/PersistentAudioHelper.h"
#include "training/display/GraphicsManager.h"
#include "training/controller/DataManagerTrainingStore.h"
#include "training/scene/TrainingScene.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr double WarmUpSeconds = 2;  // the idle cube and the first frames of the countdown

template <class T>
std::optional<T> ReadDemo(const char* file)
{
    QFile f(QStringLiteral(APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo/") + file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    auto parsed = FromJsonText<T>(f.readAll().toStdString());
    if (!parsed.Ok()) return std::nullopt;
    return parsed.Value();
}

QString LoadAverage()
{
    QFile f("/proc/loadavg");
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(' ', 0, 2) : QStringLiteral("?");
}

void Report(const char* what, std::vector<double> times, double budget)
{
    if (times.size() < 2) {
        std::printf("%s: too few frames (%zu)\n", what, times.size());
        return;
    }
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    const auto late = std::count_if(gaps.begin(), gaps.end(), [&](double g) { return g > 2 * budget; });
    const auto slow = std::count_if(gaps.begin(), gaps.end(), [&](double g) { return g > 1.5 * budget; });
    const double span = times.back() - times.front();
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    const double p99 = sorted[std::size_t(double(sorted.size() - 1) * 0.99)];
    std::printf("%s: %zu frames in %.1f s = %.2f fps; later than one budget (gap > %.1f ms): %lld = %.3f %% "
                "(goal < 0.1 %%); gap > 1.5 budgets: %lld = %.3f %%; 99th percentile gap %.2f ms; longest %.2f ms\n",
                what, gaps.size(), span, double(gaps.size()) / span, 2000 * budget, static_cast<long long>(late),
                100.0 * double(late) / double(gaps.size()), static_cast<long long>(slow),
                100.0 * double(slow) / double(gaps.size()), 1000 * p99, 1000 * sorted.back());
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const double seconds = args.size() > 1 ? std::max(1.0, args[1].toDouble()) : 60;
    const QString mode = args.size() > 2 ? args[2] : QStringLiteral("2D");

    Theme::Apply(app);
    Engine::Install();
    Time::SetMaximumDeltaTime(1.0f / 3.0f);
    Input::Install();
    FocusSystem::Install();
    QTemporaryDir audioFolder;
    PersistentAudioHelper::SetDataFolder(audioFolder.path());
    PersistentAudioHelper::SetPlayerFactory([] { return std::make_unique<SilentAudioPlayer>(); });

    // The demo trainee's hand-over fields, as the dashboard's start button leaves them.
    DataManager data;
    data.NextSessionInfo = ReadDemo<NextSessionInfo>("next-session.json");
    data.DynamicSequence = ReadDemo<DynamicSequenceInfo>("dynamic-sequences.json");
    if (!data.NextSessionInfo) {
        std::fprintf(stderr, "the demo data did not load\n");
        return 1;
    }
    data.TrainingSceneType = TrainingSceneType::Training;
    // The first session mode, as the scene's entry runs it.
    if (const auto& next = data.NextSessionInfo->Data; next && !next->CurrentSessionGroup.empty()) {
        const auto& modes = next->CurrentSessionGroup.front().aVXe;
        if (modes && !modes->empty()) data.SetUpcomingExercise(modes->front());
    }
    data.ConfigData.RenderingMode = mode;

    QMainWindow window;
    auto* host = new QWidget(&window);
    window.setCentralWidget(host);
    window.resize(args.size() > 4 ? args[3].toInt() : 1440, args.size() > 4 ? args[4].toInt() : 900);
    SceneManager::Get().SetViewHost(host);
    window.show();

    TrainingScene::SetViewMaker([](QWidget* parent) -> IArenaView* { return new GlArenaView(parent); });
    TrainingScene::Parts parts;
    SceneManager::Get().Register(SceneNames::Training, [&](Scene& scene) {
        parts = TrainingScene::Build(scene, std::make_shared<DataManagerTrainingStore>(&data));
    });
    SceneManager::Get().LoadScene(SceneNames::Training);

    QElapsedTimer clock;
    clock.start();
    std::vector<double> frames, swaps;
    bool measuring = false;
    QObject::connect(&FrameDriver::Get(), &FrameDriver::FrameEnded, &app, [&] {
        if (measuring) frames.push_back(double(clock.nsecsElapsed()) * 1e-9);
    });
    // The view exists once the scene has been built in the first frame.
    QTimer::singleShot(500, &app, [&] {
        // QUALITY=0..3 holds one anti-aliasing level (the adaptive quality never measures).
        if (qEnvironmentVariableIsSet("QUALITY"))
            if (auto* q = SceneManager::Get().FindFirst<GraphicsManager>()) {
                q->QualityLevel = qEnvironmentVariableIntValue("QUALITY");
                q->StartupOffset = 100000;
                q->ChangeQualitySettings(q->QualityLevel);
            }
        if (auto* view = window.findChild<GlArenaView*>())
                for (QWidget* c : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) c->hide();
        if (auto* view = window.findChild<GlArenaView*>())
            QObject::connect(view, &QOpenGLWidget::frameSwapped, &app, [&] {
                if (measuring) swaps.push_back(double(clock.nsecsElapsed()) * 1e-9);
            });
    });
    // Leaves the idle cube as the trainee does: a key held for a frame.
    QTimer::singleShot(1000, &app, [] {
        Input::InjectKeyDown(Qt::Key_Space);
        QTimer::singleShot(100, [] { Input::InjectKeyUp(Qt::Key_Space); });
    });
    const QString loadBefore = LoadAverage();
    QTimer::singleShot(int(WarmUpSeconds * 1000), &app, [&] { measuring = true; });
    QTimer::singleShot(int((WarmUpSeconds + seconds) * 1000), &app, [&] {
        measuring = false;
        QApplication::quit();
    });
    FrameDriver::Get().Start();
    app.exec();
    FrameDriver::Get().Stop();

    const double budget = FrameDriver::Get().FramePeriod();
    std::printf("Frame pacing, %s, %.0f s, window %dx%d, frame budget %.2f ms, load average %s before, %s after\n",
                qPrintable(mode), seconds, window.width(), window.height(), 1000 * budget, qPrintable(loadBefore),
                qPrintable(LoadAverage()));
    Report("engine frames", frames, budget);
    Report("view swaps", swaps, budget);
    Engine::Shutdown();
    return 0;
}
