// The training scene as the program builds it (the OpenGL view under the HUD) for the demo
// trainee signed in against the fake service's demo data, stepped on the hand clock through
// the idle cube, a trial and the pause, and in each display mode. Every picture is saved to
// build/screenshots/scene-*.png for a person to look at; the assertions check what each one
// must show. Skipped without an OpenGL 3.3 display (run under xvfb-run with Mesa).
#include "core/SceneNames.h"
#include "engine/input/Input.h"
#include "engine/media/SilentAudioPlayer.h"
#include "engine/render/ArenaProjection.h"
#include "engine/render/qt/GlArenaView.h"
#include "engine/widgets/Label.h"
#include "tests/training/scene/DrawnSceneFixture.h"
#include "training/audio/AudioProfiles.h"
#include "engine/media/PersistentAudioHelper.h"
#include "training/balls/ArenaBallSet.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/hud/ExerciseManager.h"
#include "training/display/DataManagerDisplaySettingsStore.h"
#include "training/scene/TrainingScene.h"
#include "training/states/IProtocolTrialStates.h"
#include "training/states/TrialAnswerState.h"
#include "training/view/ArenaPresenter.h"
#include "training/view/ArenaRotation.h"
#include "tools/fakeservice/DemoService.h"

#include "tests/support/GlDisplay.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <set>

namespace {
// Distinct colours in a region, a cheap measure of "something is drawn there".
int Colours(const QImage& image, QRect region)
{
    std::set<QRgb> seen;
    region &= image.rect();
    for (int y = region.top(); y <= region.bottom(); y += 2)
        for (int x = region.left(); x <= region.right(); x += 2) seen.insert(image.pixel(x, y));
    return int(seen.size());
}

int Brightness(QColor c) { return c.red() + c.green() + c.blue(); }

class SceneScreenshotTest : public DrawnSceneFixture {
protected:
    static constexpr QSize WindowSize{1280, 720};

    void SetUp() override
    {
        DrawnSceneFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SceneManager::Get().Register(SceneNames::Training,
                                     [this](Scene& scene) { parts = TrainingScene::Build(scene); });
    }
    // Enters the scene as the dashboard's start button and the scene's entry do, in the configured
    // display mode.
    void Enter(const QString& renderingMode, const QString& anaglyphPreset = {})
    {
        data->TrainingSceneType = TrainingSceneType::Training;
        // The session's first session mode, as the scene's entry runs it.
        const CurrentSessionGroup& group = data->NextSessionInfo->Data->CurrentSessionGroup.front();
        data->SetUpcomingExercise(group.aVXe->front());
        data->ConfigData.RenderingMode = renderingMode;
        if (data->AllUserInfo && data->AllUserInfo->Data) data->AllUserInfo->Data->AnaglyphPreset = anaglyphPreset;
        window = CurrentScene().View()->window();
        window->resize(WindowSize);
        window->show();
        SceneManager::Get().LoadScene(SceneNames::Training);
        Frames(3);
        ASSERT_TRUE(parts.protocol && parts.presenter && parts.hud);
        view = qobject_cast<GlArenaView*>(parts.presenter->View()->Widget());
        ASSERT_TRUE(view);
        QApplication::processEvents();
    }
    ExecuteProtocol& Protocol() { return *parts.protocol; }
    QString State() const
    {
        return parts.protocol && parts.protocol->CurrentState() ? parts.protocol->CurrentState()->Name() : "none";
    }
    bool StepUntilState(const QString& name, int maxFrames = 2000)
    {
        for (int i = 0; i < maxFrames && State() != name; ++i) Frames(1);
        return State() == name;
    }
    void PressKey(Qt::Key key)
    {
        Input::InjectKeyDown(key);
        Frames(1);
        Input::InjectKeyUp(key);
        Frames(1);
    }
    // The trainee points at a ball and presses: the pointer's path through the view.
    void PointAndPress(int ball)
    {
        const ArenaFrame frame = parts.presenter->BuildFrame();
        const QPointF at = ArenaProjection::Project(frame, frame.camera, frame.spheres[std::size_t(ball)].centre, view->size());
        const QPoint global = view->mapToGlobal(at.toPoint());
        Input::InjectMouseMove(global);
        Frames(1);
        Input::InjectMouseDown(Qt::LeftButton);
        Frames(1);
        Input::InjectMouseUp(Qt::LeftButton);
        Frames(1);
    }
    QImage Shot(const char* name) { return DrawnSceneFixture::Shot(QStringLiteral("scene-") + name); }
    // Where an arena point is in the window's picture.
    QPoint Pixel(const QImage& image, QVector3D arenaPoint) const
    {
        const ArenaFrame frame = parts.presenter->BuildFrame();
        const QPointF local = ArenaProjection::Project(frame, frame.camera, arenaPoint, view->size());
        return view->mapTo(window, local.toPoint()) * image.devicePixelRatio();
    }
    // How much brighter a halo's rim beside its ball is than the arena a little further out,
    // on the side where that is most so (another ball may lie on one side).
    int HaloGlow(const QImage& image, const ArenaHalo& halo) const
    {
        int best = -765;
        for (const QVector3D side : {QVector3D(1, 0, 0), QVector3D(-1, 0, 0), QVector3D(0, 1, 0), QVector3D(0, -1, 0)}) {
            const QColor rim = image.pixelColor(Pixel(image, halo.centre + side * halo.radius * 0.55f));
            const QColor out = image.pixelColor(Pixel(image, halo.centre + side * halo.radius * 1.6f));
            best = std::max(best, Brightness(rim) - Brightness(out));
        }
        return best;
    }
    QRect ViewRect() const { return QRect(view->mapTo(window, QPoint(0, 0)), view->size()); }
    bool ShownOnScreen(QWidget* w) const { return w && w->isVisibleTo(window) && !w->visibleRegion().isEmpty(); }

    TrainingScene::Parts parts;
    QPointer<GlArenaView> view;
};
}

TEST_F(SceneScreenshotTest, SessionIn2D)
{
    Enter("2D");
    ASSERT_TRUE(Protocol().IsSpinningCubeActive());
    Frames(10);
    const QQuaternion spin = parts.presenter->BuildFrame().containerRotation;
    Frames(10);
    EXPECT_FALSE(qFuzzyCompare(spin, parts.presenter->BuildFrame().containerRotation)) << "the idle cube turns";
    const QImage idle = Shot("idle-cube");
    // The box's walls and lit edges over the dark background.
    int walls = 0, edges = 0;
    const QColor background = idle.pixelColor(ViewRect().topLeft() + QPoint(4, 4));
    for (int y = 0; y < idle.height(); y += 2)
        for (int x = 0; x < idle.width(); x += 2) {
            const QColor c = idle.pixelColor(x, y);
            walls += c != background;
            edges += c.blue() > 180 && c.blue() > c.red() + 40;
        }
    EXPECT_GT(walls, idle.width() * idle.height() / 4 / 5) << "the spinning cube is drawn";
    EXPECT_GT(edges, 400) << "with its edge lines";
    EXPECT_TRUE(ShownOnScreen(parts.hud->view._keyboardControlsCard)) << "the key help shows at the idle cube";
    EXPECT_TRUE(ShownOnScreen(parts.hud->view._spinningCubeCaption));
    EXPECT_FALSE(ShownOnScreen(parts.hud->view._speedText)) << "no empty speed line before the first trial";

    PressKey(Qt::Key_Space);
    ASSERT_FALSE(Protocol().IsSpinningCubeActive());
    EXPECT_FALSE(ShownOnScreen(parts.hud->view._spinningCubeCaption));
    Frames(8);
    const QImage countdown = Shot("countdown");
    EXPECT_TRUE(ShownOnScreen(parts.hud->view._countdownText));
    EXPECT_EQ(parts.hud->view._countdownText->Text(), "3");

    ASSERT_TRUE(StepUntilState("TrialPresentationState"));
    Frames(10);
    const ArenaFrame presented = parts.presenter->BuildFrame();
    ASSERT_FALSE(presented.halos.empty()) << "the targets are marked";
    const QImage presentation = Shot("presentation");
    // Each target's halo glows clearly around its ball.
    const ArenaHalo& halo = presented.halos.front();
    const QPoint centre = Pixel(presentation, halo.centre);
    for (const ArenaHalo& h : presented.halos) EXPECT_GT(HaloGlow(presentation, h), 90);
    EXPECT_GT(Brightness(presentation.pixelColor(centre)), 200) << "the ball in front of its halo";

    ASSERT_TRUE(StepUntilState("TrialMovementState"));
    Frames(30);
    const ArenaFrame moving = parts.presenter->BuildFrame();
    EXPECT_TRUE(moving.halos.empty());
    const QImage movement = Shot("movement");
    int ballsSeen = 0;
    for (const ArenaSphere& s : moving.spheres) ballsSeen += Brightness(movement.pixelColor(Pixel(movement, s.centre))) > 250;
    EXPECT_GE(ballsSeen, int(moving.spheres.size()) - 1) << "every ball is drawn (one may hide another)";
    // The opaque walls are lit: a side wall and the floor differ in brightness.
    const QVector3D half = moving.boxSize * 0.5f;
    const QColor side = movement.pixelColor(Pixel(movement, moving.boxCentre - QVector3D(half.x() * 0.999f, 0, 0)));
    const QColor floor = movement.pixelColor(Pixel(movement, moving.boxCentre - QVector3D(0, half.y() * 0.999f, 0)));
    EXPECT_GT(std::abs(Brightness(side) - Brightness(floor)), 12) << side.name().toStdString() << " " << floor.name().toStdString();
    ASSERT_TRUE(StepUntilState("TrialAnswerState"));
    Frames(10);
    ASSERT_TRUE(parts.balls);
    PointAndPress(0);
    PointAndPress(3);
    EXPECT_EQ(Protocol().UserTargetChoicesList.size(), 2u) << "two balls chosen through the view";
    Frames(3);
    const QImage answer = Shot("answer");
    // The HUD: the speed text and the trial tracker with a mark per trial.
    EXPECT_TRUE(ShownOnScreen(parts.hud->view._speedText));
    EXPECT_TRUE(parts.hud->view._speedText->Text().startsWith("CURRENT SPEED: ")) << parts.hud->view._speedText->Text().toStdString();
    EXPECT_GE(parts.hud->view._speedText->width(), parts.hud->view._speedText->sizeHint().width()) << "the text is not cut";
    EXPECT_TRUE(ShownOnScreen(parts.hud->view._trialResultContainer));
    EXPECT_EQ(int(parts.hud->TrialTracker.size()), 20) << "the demo session has 20 trials";
    const QRect tracker = parts.hud->view._trialResultContainer->geometry().translated(
        parts.hud->view._trialResultContainer->parentWidget()->mapTo(window, QPoint(0, 0)));
    EXPECT_GT(tracker.width(), 20 * 12) << "every mark has its place";
    EXPECT_GT(Colours(answer, tracker), 3);
    const ArenaFrame answering = parts.presenter->BuildFrame();
    ASSERT_GE(answering.spheres.size(), 4u);
    int numbered = 0;
    for (const ArenaSphere& sphere : answering.spheres) numbered += !sphere.label.isEmpty();
    EXPECT_EQ(numbered, int(answering.spheres.size())) << "every ball shows its number for the keys";
    // The figures are drawn on the yellow balls: white pixels, which no lit yellow ball has.
    int figuresSeen = 0;
    for (const ArenaSphere& sphere : answering.spheres) {
        const QPoint c = Pixel(answer, sphere.centre);
        int white = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx) white += answer.pixelColor(c + QPoint(dx, dy)).blue() > 230;
        figuresSeen += white > 3;
    }
    EXPECT_GE(figuresSeen, int(answering.spheres.size()) - 1) << "the numbers show in the window's picture";
    ASSERT_EQ(answering.halos.size(), 2u) << "the chosen balls show their halos";
    for (const ArenaHalo& h : answering.halos) EXPECT_GT(HaloGlow(answer, h), 90);

    PressKey(Qt::Key_Escape);
    ASSERT_TRUE(parts.hud->IsPaused);
    const QImage paused = Shot("pause");
    EXPECT_TRUE(ShownOnScreen(parts.hud->view._pauseMenu));
    const QRect menu = parts.hud->view._pauseMenu->geometry().translated(
        parts.hud->view._pauseMenu->parentWidget()->mapTo(window, QPoint(0, 0)));
    EXPECT_GT(Colours(paused, menu), 3) << "the pause menu is drawn";
}

TEST_F(SceneScreenshotTest, AnaglyphWithTwoPresets)
{
    const struct {
        const char* preset;
        const char* file;
    } rows[] = {{"VXO Anaglyph", "anaglyph-vxo"}, {"Red Cyan Color", "anaglyph-red-cyan"}};
    QImage pictures[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].preset);
        Enter("Anaglyph", rows[i].preset);
        PressKey(Qt::Key_Space);
        ASSERT_TRUE(StepUntilState("TrialMovementState"));
        Frames(10);
        EXPECT_EQ(parts.presenter->Stereo, ArenaStereo::Anaglyph);
        EXPECT_EQ(parts.presenter->AnaglyphPreset, i == 0 ? 0 : 1);
        pictures[i] = Shot(rows[i].file);
        // Each eye's ball shows through its own filter: a ball's two pictures lie apart, so its
        // left edge carries the left eye's red and its right edge the right eye's green.
        int redOnly = 0, cyanOnly = 0;
        const QRect r = ViewRect();
        for (int y = r.top(); y < r.bottom(); y += 2)
            for (int x = r.left(); x < r.right(); x += 2) {
                const QColor c = pictures[i].pixelColor(x, y);
                redOnly += c.red() > c.green() + 80;
                cyanOnly += c.green() > c.red() + 80;
            }
        EXPECT_GT(redOnly, 20);
        EXPECT_GT(cyanOnly, 20);
        SceneManager::Get().LoadScene(SceneNames::Login);
        Frames(2);
    }
    EXPECT_NE(pictures[0], pictures[1]) << "the presets combine the eyes differently";
}

TEST_F(SceneScreenshotTest, ActiveThreeDShowsTwoSimilarHalves)
{
    Enter("Active 3D");
    PressKey(Qt::Key_Space);
    ASSERT_TRUE(StepUntilState("TrialMovementState"));
    Frames(10);
    EXPECT_EQ(parts.presenter->Stereo, ArenaStereo::SideBySide);
    EXPECT_EQ(parts.presenter->BuildFrame().camera.aspectOverride, 2.f) << "each eye is drawn squeezed to aspect 2";
    const QImage sbs = Shot("side-by-side");
    const QRect r = ViewRect();
    const QRect left(r.left(), r.top(), r.width() / 2, r.height()), right = left.translated(r.width() / 2, 0);
    EXPECT_GT(Colours(sbs, left), 20);
    EXPECT_GT(Colours(sbs, right), 20);
    // The halves are the same arena seen from two eyes a few centimetres apart: nearly the
    // same picture, far closer to each other than to a blank half.
    long long differ = 0, lit = 0;
    for (int y = left.top(); y < left.bottom(); y += 2)
        for (int x = left.left(); x < left.right(); x += 2) {
            const QColor a = sbs.pixelColor(x, y), b = sbs.pixelColor(x + r.width() / 2, y);
            differ += std::abs(Brightness(a) - Brightness(b));
            lit += Brightness(a);
        }
    EXPECT_LT(differ, lit / 3);

    // In the answer phase each half carries the balls' numbers, drawn with that half's eye.
    ASSERT_TRUE(StepUntilState("TrialAnswerState"));
    Frames(3);
    const QImage answer = Shot("side-by-side-answer");
    const auto whiteIn = [&](QRect half) {
        int white = 0;
        for (int y = half.top(); y < half.bottom(); ++y)
            for (int x = half.left(); x < half.right(); ++x) white += answer.pixelColor(x, y).blue() > 230;
        return white;
    };
    EXPECT_GT(whiteIn(left), 20);
    EXPECT_GT(whiteIn(right), 20);
}

TEST_F(SceneScreenshotTest, DragInTheAnswerPhaseTiltsTheArena)
{
    Enter("2D");
    PressKey(Qt::Key_Space);
    ASSERT_TRUE(StepUntilState("TrialAnswerState"));
    Protocol().StopRotationTask();  // the drag alone, from rest
    Protocol().ContainerTransform().localRotation = QQuaternion();
    Frames(2);
    const QImage rest = Shot("answer-at-rest");
    // Press on the empty arena beside the box and drag far to the right and down.
    const QPoint start = view->mapToGlobal(QPoint(view->width() / 8, view->height() / 2));
    Input::InjectMouseMove(start);
    Frames(1);
    Input::InjectMouseDown(Qt::LeftButton);
    Frames(1);
    ASSERT_TRUE(Protocol().AnswerState().IsDragging()) << "the press over the view starts a drag";
    for (int i = 1; i <= 30; ++i) {
        Input::InjectMouseMove(start + QPoint(i * 20, i * 6));
        Frames(1);
    }
    Frames(60);
    const QVector3D angles = ArenaRotation::Normalised(Protocol().ContainerTransform().localRotation);
    EXPECT_NEAR(angles.y(), -20, 0.1) << "far right: the yaw limit";
    EXPECT_NEAR(angles.x(), 12.5, 0.1) << "far down: the pitch limit";
    EXPECT_EQ(parts.presenter->BuildFrame().containerRotation, Protocol().ContainerTransform().localRotation);
    const QImage tilted = Shot("answer-tilted");
    long long changed = 0;
    const QRect r = ViewRect();
    for (int y = r.top(); y < r.bottom(); y += 2)
        for (int x = r.left(); x < r.right(); x += 2) changed += rest.pixel(x, y) != tilted.pixel(x, y);
    EXPECT_GT(changed, (r.width() / 2) * (r.height() / 2) / 20) << "the box is drawn turned";
    Input::InjectMouseUp(Qt::LeftButton);
    Frames(2);
    EXPECT_FALSE(Protocol().AnswerState().IsDragging());
}
