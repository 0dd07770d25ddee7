// Display modes, quality, field of view, letterbox and the stereo rig, headless.
#include "engine/render/AnaglyphPresets.h"
#include "engine/render/ArenaProjection.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "training/display/AspectRatioEnforcer.h"
#include "training/display/CameraScaler.h"
#include "training/display/Fps.h"
#include "training/display/GraphicsManager.h"
#include "engine/platform/ScreenSleep.h"
#include "training/display/StereoscopicManualRig.h"
#include "training/display/SwitchRenderCamera.h"
#include "training/view/ArenaPresenter.h"
#include "training/view/ArenaRotation.h"

#include "engine/core/EngineObject.h"

namespace {
// A presenter without a view and the camera switch on one scene object. The switch reaches the
// configuration and the user's data only through two functions, which the fixture replaces:
// written collects each mode text it would save, and preset is the name it gets back.
class DisplayTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        host = new EngineObject("Display", CurrentScene().Root());
        presenter = Engine::AddComponent<ArenaPresenter>(host);
        // No real view is needed, as the tests read the presenter's fields and not a picture.
        presenter->SetNullView();
        camera = Engine::AddComponent<SwitchRenderCamera>(host);
        camera->presenter = presenter;
        camera->WriteConfigMode = [this](const QString& t) { written << t; };
        camera->UserAnaglyphPreset = [this] { return preset; };
        // The links above are set before this frame, on which the components start.
        Step();
    }
    EngineObject* host = nullptr;
    // The scene owns the components; a QPointer turns null when its object is destroyed.
    QPointer<ArenaPresenter> presenter;
    QPointer<SwitchRenderCamera> camera;
    QStringList written;
    QString preset = "Red Cyan Gray";
};
}

TEST_F(DisplayTest, SwitchingToTheCurrentModeDoesNothing)
{
    camera->SwitchCameraMode(RenderingMode::Standard2D);
    EXPECT_TRUE(written.isEmpty()) << "the scene starts in 2D: no configuration write";
    camera->SwitchCameraMode(RenderingMode::Active3D);
    camera->SwitchCameraMode(RenderingMode::Active3D);
    // Three calls up to here but one entry: only a real change of mode is written.
    EXPECT_EQ(written, QStringList{"Active 3D"});
    EXPECT_EQ(presenter->Stereo, ArenaStereo::SideBySide);
    EXPECT_FALSE(camera->main2DCameraOn);
    camera->SwitchCameraMode(RenderingMode::Standard2D);
    EXPECT_EQ(written.last(), "2D");
    EXPECT_EQ(presenter->Stereo, ArenaStereo::None);
}

TEST_F(DisplayTest, TheScreenStaysAwakeOnceTheStereoRigIsShown)
{
    auto* rig = Engine::AddComponent<StereoscopicManualRig>(host);
    camera->rig = rig;
    // Lets the rig start before the camera shows it.
    Step();
    camera->SwitchCameraMode(RenderingMode::Anaglyph);
    EXPECT_FALSE(rig->screenSleepDisabled) << "only the stereo rig keeps the screen awake";
    camera->SwitchCameraMode(RenderingMode::Active3D);
    EXPECT_TRUE(rig->screenSleepDisabled);
    EXPECT_TRUE(ScreenSleep::IsDisabled());
    camera->SwitchCameraMode(RenderingMode::Standard2D);
    EXPECT_TRUE(rig->screenSleepDisabled) << "for the rest of the run";
}

TEST_F(DisplayTest, AnaglyphTakesTheUsersPresetOneFrameLater)
{
    camera->SwitchCameraMode(RenderingMode::Anaglyph);
    // The mode is written at once, but the user's preset is fetched on the following frame. A
    // caller that needs the right shader therefore has to let one frame pass after the switch.
    EXPECT_EQ(written, QStringList{"Anaglyph"});
    EXPECT_NE(camera->anaglyphEffect.fxShader, camera->ShaderIndexOf("Red Cyan Gray")) << "not in the same frame";
    Step();
    EXPECT_EQ(camera->anaglyphEffect.fxShader, camera->ShaderIndexOf("Red Cyan Gray"));
    EXPECT_TRUE(camera->anaglyphEffect.Enabled());
    EXPECT_EQ(presenter->Stereo, ArenaStereo::Anaglyph);
    EXPECT_EQ(presenter->AnaglyphPreset, camera->anaglyphEffect.fxShader);
}

TEST_F(DisplayTest, PresetByName)
{
    const QStringList names = AnaglyphPresets::ShaderNames();
    for (const QString& s : names) EXPECT_TRUE(s.startsWith("Anaglyph/"));
    // The shader names carry the prefix "Anaglyph/" while callers pass the bare preset name, so
    // the lookup has to bridge the two.
    EXPECT_EQ(camera->ShaderIndexOf("VXO Anaglyph"), 0) << "the default preset is there";
    EXPECT_EQ(camera->ShaderIndexOf("Green Magenta"), names.indexOf("Anaglyph/Green Magenta"));
    // An unmatched name gives 0, the same number as the default preset, so the result does not
    // tell whether the name was found.
    EXPECT_EQ(camera->ShaderIndexOf("None"), 0);
    EXPECT_EQ(camera->ShaderIndexOf("no such preset"), 0);
    EXPECT_EQ(camera->ShaderIndexOf(""), 0);
}

TEST_F(DisplayTest, AnEmptyScreenOrNoShaderDisablesTheEffect)
{
    AnaglyphEffect effect;
    // Enabling is only a request: it takes effect when there is a shader and the screen has an
    // area. A new effect has no shader, and as 0 is a valid one, "none" must be some other value.
    effect.SetEnabled(true, {800, 450});
    EXPECT_FALSE(effect.Enabled()) << "no shader";
    effect.fxShader = 0;
    effect.SetEnabled(true, {0, 450});
    EXPECT_FALSE(effect.Enabled());
    effect.SetEnabled(true, {800, 450});
    EXPECT_TRUE(effect.Enabled());
    // The material exists only while the effect is on.
    EXPECT_TRUE(effect.HasMaterial());
    effect.SetEnabled(false, {800, 450});
    EXPECT_FALSE(effect.HasMaterial());
}

// Below 40 frames a second the level drops by one, above 50 it rises by one, and 40 and 50
// themselves keep it. One measurement moves one step at most and stays within 0 to 3: level 0 at
// 10 stays 0, level 3 at 51 stays 3.
TEST(GraphicsManagerTest, QualityStepsAtItsThresholds)
{
    const struct {
        int level;
        float fps;
        int expected;
    } rows[] = {{3, 39, 2}, {3, 39.99f, 2}, {3, 40, 3}, {3, 45, 3}, {3, 51, 3}, {2, 50, 2}, {2, 50.01f, 3},
                {2, 51, 3}, {1, 39, 0},     {0, 10, 0}, {0, 51, 1}, {2, 40, 2}, {2, 39, 1}};
    for (const auto& r : rows) {
        GraphicsManager g;
        g.QualityLevel = r.level;
        g.AdaptGraphicsBasedOnFPS(r.fps);
        EXPECT_EQ(g.QualityLevel, r.expected) << r.level << " at " << r.fps;
        // The samples are set only when the level changes. Level 2 at 40 keeps the initial 8,
        // although level 2 stands for 4, because the test set the level directly.
        EXPECT_EQ(g.AntiAliasing, r.expected == r.level ? 8 : GraphicsManager::SamplesForLevel(r.expected));
    }
    EXPECT_EQ(GraphicsManager::SamplesForLevel(0), 0);
    EXPECT_EQ(GraphicsManager::SamplesForLevel(1), 2);
    EXPECT_EQ(GraphicsManager::SamplesForLevel(2), 4);
    EXPECT_EQ(GraphicsManager::SamplesForLevel(3), 8);
    // Levels above the highest get the highest number of samples.
    EXPECT_EQ(GraphicsManager::SamplesForLevel(7), 8);
}

TEST(GraphicsManagerTest, MeasuresAfterTheStartUpOffsetInWindowsOfMoreThanFourSeconds)
{
    GraphicsManager g;
    std::vector<int> applied;
    g.ApplySamples = [&](int s) { applied.push_back(s); };
    std::vector<int> rates;
    g.ApplyFrameRate = [&](int fps) { rates.push_back(fps); };
    const float dt = 1.f / 30;  // 30 fps: one level down per window
    double t = 0;
    // Runs through the start-up offset, where ticks must not be counted.
    for (; t < 5; t += dt) g.Tick(t, dt);
    EXPECT_EQ(g.frames, 0) << "nothing in the first 5 s";
    int ticks = 0;
    while (g.QualityLevel == 3) {
        g.Tick(t, dt);
        t += dt;
        ++ticks;
    }
    // 120 frames of 1/30 s come to about 4 s, which is not yet above the limit, so the 121st ends
    // the window. Its rate of 30 is below 40, which takes level 3 to level 2 and so to 4 samples.
    EXPECT_EQ(ticks, 121) << "the window ends once its timer is above 4 s";
    EXPECT_EQ(applied, std::vector<int>{4});
    EXPECT_TRUE(!g.VSync && g.TargetFrameRate == 60);
    EXPECT_EQ(rates, std::vector<int>{60}) << "each level change sets the pace to 60 frames a second";
}

TEST(GraphicsManagerTest, LogsEachMeasurementAndLevelChangeWhenAsked)
{
    // Each row fills exactly one window. 128 frames of 1/32 s are exactly 4 s and do not end it;
    // the 129th does, and 129 / 4.03125 gives 32. These fractions are exact in binary, so the
    // logged rate is a whole number. At level 3 a rate of 64 is logged without a change, as there
    // is no higher level.
    const struct {
        bool logging;
        int level;
        float dt;
        int frames;
        QStringList lines;
    } rows[] = {
        {true, 3, 1.f / 32, 129, {"QUALITY: 32", "QUALITY: Changing quality level to 2"}},
        {true, 3, 1.f / 64, 257, {"QUALITY: 64"}},
        {true, 2, 1.f / 64, 257, {"QUALITY: 64", "QUALITY: Changing quality level to 3"}},
        {true, 1, 4.5f, 1, {"QUALITY: 0.22222222", "QUALITY: Changing quality level to 0"}},
        {false, 3, 1.f / 32, 129, {}},
    };
    for (const auto& r : rows) {
        GraphicsManager g;
        g.IsLogQualityChange = r.logging;
        g.QualityLevel = r.level;
        LogCapture log;
        // Time 10 lies past the start-up offset of 5 s, so counting begins with the first tick.
        for (int i = 0; i < r.frames; ++i) g.Tick(10, r.dt);
        EXPECT_EQ(log.Lines(), r.lines) << r.level << " " << r.frames;
        EXPECT_EQ(g.frames, 0) << "the window ended with the last frame";
    }
}

// The factors multiply the initial 40 degrees: 1440x1080 gets about 40 * 1.3311 = 53.2. Narrower
// screens get a larger angle, while one wider than the reference keeps the initial one.
TEST(CameraScalerTest, FieldOfViewForScreenShapes)
{
    CameraScaler s;
    s._initialFoV = 40;
    const struct {
        int w, h;
        float factor;
    } rows[] = {{2560, 1080, 1.0f},
                {1920, 1080, 0.99985f},
                {1440, 1080, 1.3311f},
                {1920, 1200, 1.1107f},
                {1080, 1920, 2.9033f}};
    for (const auto& r : rows)
        EXPECT_NEAR(s.GetFieldOfView(float(r.w), float(r.h)) / 40, r.factor, 2e-3) << r.w << "x" << r.h;
}

TEST_F(DisplayTest, CameraScalerActsOnlyWhenTheScreenChanges)
{
    CameraScaler s;
    presenter->FieldOfView = 40;
    s.Init(presenter);
    EXPECT_FALSE(s.Tick({1920, 1080})) << "the reference screen never changes the field of view";
    // The formula's factor for this size is 0.99985, which would give 39.994. The exact 40 shows
    // that nothing was written at all.
    EXPECT_EQ(presenter->FieldOfView, 40);
    EXPECT_TRUE(s.Tick({1920, 1200}));
    EXPECT_NEAR(presenter->FieldOfView, s.GetFieldOfView(1920, 1200), 1e-5);
    // The same size again is no change, so the field of view is left alone.
    EXPECT_FALSE(s.Tick({1920, 1200}));
}

TEST(AspectRatioEnforcerTest, LetterboxSizes)
{
    // Accepts either no box at all or one that fills practically the whole height.
    EXPECT_FALSE(AspectRatioEnforcer::Letterbox({1920, 1080}).has_value() &&
                 AspectRatioEnforcer::Letterbox({1920, 1080})->height() < 0.9999);
    EXPECT_FALSE(AspectRatioEnforcer::Letterbox({2560, 1080}).has_value()) << "wider screens keep their viewport";
    const auto fourThree = AspectRatioEnforcer::Letterbox({1440, 1080});
    ASSERT_TRUE(fourThree.has_value());
    // A 16:9 picture 1440 wide is 810 high, and 810 / 1080 = 0.75. The remaining 0.25 is split
    // evenly, which puts the lower edge at 0.125. For 1920x1200 it is 1080 / 1200 = 0.9 with 0.05
    // on either side.
    EXPECT_NEAR(fourThree->height(), 0.75, 1e-6);
    EXPECT_NEAR(fourThree->y(), 0.125, 1e-6);
    EXPECT_EQ(fourThree->x(), 0);
    EXPECT_EQ(fourThree->width(), 1);
    const auto sixteenTen = AspectRatioEnforcer::Letterbox({1920, 1200});
    ASSERT_TRUE(sixteenTen.has_value());
    EXPECT_NEAR(sixteenTen->height(), 0.9, 1e-6);
    EXPECT_NEAR(sixteenTen->y(), 0.05, 1e-6);
}

TEST(AspectRatioEnforcerTest, ScreensOfSixteenByNineOrWiderKeepTheirViewport)
{
    // 1366x768 is the close case: its ratio of about 1.7786 is just above 16:9, about 1.7778. One
    // column less than 1920 gives 1.7769 and already needs a box.
    for (const QSize screen : {QSize(1920, 1080), QSize(1280, 720), QSize(3840, 2160), QSize(1600, 900),
                               QSize(2560, 1440), QSize(1366, 768), QSize(3440, 1440)})
        EXPECT_FALSE(AspectRatioEnforcer::Letterbox(screen).has_value()) << screen.width() << "x" << screen.height();
    const auto justNarrower = AspectRatioEnforcer::Letterbox({1919, 1080});
    ASSERT_TRUE(justNarrower.has_value());
    EXPECT_LT(justNarrower->height(), 1);
}

TEST(StereoscopicRigTest, RigPositionsAndYaw)
{
    StereoscopicManualRig rig;
    rig.StepFrame();
    // The cameras stand half the eye separation to either side of the middle, so the default
    // separation is 0.1.
    EXPECT_NEAR(rig.cameraLeft.localPosition.x(), -0.05f, 1e-7);
    EXPECT_NEAR(rig.cameraRight.localPosition.x(), 0.05f, 1e-7);
    EXPECT_EQ(rig.cameraLeft.localRotation, QQuaternion()) << "no convergence: rotations unchanged";
    EXPECT_EQ(rig.cameraRight.localRotation, QQuaternion());

    // The convergence is split between the eyes: 4 degrees turn the left camera by +2 and the
    // right one by -2.
    rig.stereoConvergence = 4;
    // A pitch set beforehand shows that only the yaw is replaced. The unit length checked at the
    // end matters because a quaternion of another length is no pure rotation.
    rig.cameraLeft.localRotation = QQuaternion::fromEulerAngles(10, 0, 0);
    rig.StepFrame();
    const QVector3D left = rig.cameraLeft.localRotation.toEulerAngles();
    EXPECT_NEAR(left.y(), 2, 1e-4) << "a proper yaw turn";
    EXPECT_NEAR(left.x(), 10, 1e-4) << "pitch kept";
    EXPECT_NEAR(StereoscopicManualRig::Yaw(rig.cameraRight.localRotation), -2, 1e-4);
    EXPECT_NEAR(rig.cameraRight.localRotation.length(), 1, 1e-6);
}

TEST(ArenaRotationTest, NextClockwiseStop)
{
    // The signs of pitch and yaw pick the stop: plus and plus give 0, minus and plus 1, minus and
    // minus 2, and the rest 3. The comparisons are strict, so a zero in either angle ends at 3.
    const struct {
        float pitch, yaw;
        int stop;
    } rows[] = {{5, 10, 0}, {-5, 10, 1}, {-5, -10, 2}, {5, -10, 3}, {0, 0, 3}, {0, 10, 3}, {-5, 0, 3}};
    for (const auto& r : rows)
        EXPECT_EQ(ArenaRotation::FindNextClockwiseCubeRotation(QQuaternion::fromEulerAngles(r.pitch, r.yaw, 0)), r.stop)
            << r.pitch << ", " << r.yaw;
    // Angles come back with their sign, -12.5 and not 347.5, which the sign test above depends on.
    const QVector3D e = ArenaRotation::Normalised(QQuaternion::fromEulerAngles(-12.5f, -20, 0));
    EXPECT_NEAR(e.x(), -12.5f, 1e-3);
    EXPECT_NEAR(e.y(), -20, 1e-3);
}

TEST(PointerRayTest, TheRayThroughABallsPictureMeetsIt)
{
    ArenaFrame frame;
    const QSize size(800, 450);
    for (const QVector3D p : {QVector3D(0.2f, -0.1f, 0.3f), QVector3D(-0.35f, 0.3f, -0.2f), QVector3D(0, 0, 0)}) {
        // Goes to the screen and back: the ball's centre is projected to a point, and the ray
        // through that point has to pass the centre again.
        const QPointF at = ArenaProjection::Project(frame, frame.camera, p, size);
        const auto [origin, direction] = ArenaPresenter::PointerRay(frame, at, size);
        const QVector3D toBall = p - origin;
        // The point of the ray nearest to the ball. The formula holds only for a direction of
        // length 1, so the test also relies on PointerRay returning one.
        const QVector3D closest = origin + direction * QVector3D::dotProduct(toBall, direction);
        EXPECT_LT((closest - p).length(), 1e-3) << p.x() << "," << p.y() << "," << p.z();
    }
    // Side by side: the ball's picture in either half leads to the ball through that eye.
    frame.stereo = ArenaStereo::SideBySide;
    frame.eyeSeparation = 0.1f;
    const auto [left, right] = ArenaProjection::Eyes(frame);
    for (const ArenaCamera& eye : {left, right}) {
        const QVector3D p(0.2f, -0.1f, 0.3f);
        const QPointF at = ArenaProjection::Project(frame, eye, p, size);
        // The ray is asked for without naming an eye, so PointerRay has to tell from the half in
        // which the point lies which camera to use.
        const auto [origin, direction] = ArenaPresenter::PointerRay(frame, at, size);
        const QVector3D closest = origin + direction * QVector3D::dotProduct(p - origin, direction);
        EXPECT_LT((closest - p).length(), 1e-3) << "at " << at.x();
    }
}

TEST(FpsTest, LabelTexts)
{
    EXPECT_EQ(Fps::LabelFor(0, 0.016f), "Pause");
    // A time scale of 0.5 counts as a pause too, although the game still moves.
    EXPECT_EQ(Fps::LabelFor(0.5f, 0.016f), "Pause");
    EXPECT_EQ(Fps::LabelFor(1, 1.f / 60), "FPS :60");
    EXPECT_EQ(Fps::LabelFor(1, 0.4f), "FPS :2") << "2.5 rounds to even";
}

TEST_F(DisplayTest, FpsLabelFollowsTheFrameRateAndThePause)
{
    auto* fps = Engine::AddComponent<Fps>(host);
    // Ten frames of 0.05 s are enough for the label to be refreshed, and 1 / 0.05 gives 20.
    StepFrames(10, 0.05);
    EXPECT_EQ(fps->label, "FPS :20");
    Time::SetTimeScale(0);
    // Game time stands still here, so the label has to be refreshed without relying on it.
    StepFrames(20, 0.05);
    EXPECT_EQ(fps->label, "Pause");
    Time::SetTimeScale(1);
}

TEST_F(DisplayTest, FpsLabelIsDrawnAtTheTopLeftOfItsWidget)
{
    auto* widget = new QWidget(CurrentScene().View());
    widget->resize(400, 300);
    // Added before the label and covering the whole widget. Qt paints siblings in the order of the
    // children list, so the label has to come last to stay visible.
    auto* child = new QWidget(widget);
    child->setGeometry(0, 0, 400, 300);
    auto* fps = Engine::AddComponent<Fps>(widget);
    StepFrames(10, 0.05);
    Label* view = fps->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->geometry(), QRect(5, 40, 100, 25));
    EXPECT_EQ(view->Text(), "FPS :20");
    EXPECT_EQ(view->FontPixelSize(), 25);
    EXPECT_EQ(fps->guiStyle.color.red(), 255) << "red text";
    EXPECT_EQ(fps->guiStyle.color.green(), 0);
    EXPECT_EQ(widget->children().last(), view) << "drawn above the widget's other children";
    Time::SetTimeScale(0);
    StepFrames(20, 0.05);
    EXPECT_EQ(view->Text(), "Pause");
    Time::SetTimeScale(1);
}

// The configured text and the mode map onto each other; an unknown or empty text is 2D.
TEST(RenderingModeText, ConfigTextRoundTrips)
{
    for (RenderingMode m : {RenderingMode::Standard2D, RenderingMode::Anaglyph, RenderingMode::Active3D})
        EXPECT_EQ(RenderingModes::FromConfigText(RenderingModes::ConfigText(m)), m);
    EXPECT_EQ(RenderingModes::FromConfigText(QString()), RenderingMode::Standard2D);
    // Case counts: the configured text is "Active 3D", so this spelling is unknown.
    EXPECT_EQ(RenderingModes::FromConfigText(QStringLiteral("active 3d")), RenderingMode::Standard2D);
}
