// The training scene drawn for real (X display with OpenGL 3.3, under xvfb-run with Mesa):
// the anaglyph settings screen over the moving balls, and active 3D with the HUD in both
// halves. Written to build/screenshots/training-*.png for a person to look at; they run with
// the scene screenshots on the X platform and skip themselves without an OpenGL display.
#include "engine/render/qt/GlArenaView.h"
#include "tests/support/GlDisplay.h"
#include "tests/training/controller/TrainingFixture.h"
#include "training/display/AnaglyphTweaker.h"
#include "training/display/SwitchRenderCamera.h"
#include "training/display/WorldSpaceHud.h"
#include "training/hud/ExerciseManager.h"
#include "training/scene/TrainingScene.h"
#include "training/view/ArenaPresenter.h"
#include "training/view/SceneMaterial.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

namespace {

class DisplayScreenshotTest : public TrainingFixture {
protected:
    void SetUp() override
    {
        TrainingFixture::SetUp();
        if (!CanRenderGl33()) GTEST_SKIP() << "no X display with OpenGL 3.3 (run under xvfb-run with Mesa)";
        font = QApplication::font();
        Theme::Apply(*qApp);
        SceneMaterials::ResetAll();
        TrainingScene::SetViewMaker([](QWidget* parent) -> IArenaView* { return new GlArenaView(parent); });
        window = CurrentScene().View()->window();
        window->resize(1280, 720);
        window->show();
    }
    void TearDown() override
    {
        TrainingScene::SetViewMaker({});
        SceneMaterials::ResetAll();
        if (window) QApplication::setFont(font);
        TrainingFixture::TearDown();
    }
    void Build(TrainingSceneType mode, const QString& rendering)
    {
        store->mode = mode;
        store->rendering = rendering;
        store->exercise.sPlayMode = "Full";
        store->exercise.fInitial_Speed = 1;
        store->exercise.sTrialMode = "FixedAdaptive";
        store->exercise.iTargets = 3;
        store->exercise.iObjects = 8;
        store->exercise.fTrialDuration = 8;
        store->exercise.fIndexDuration = 2;
        store->exercise.fAnswerDuration = 5;
        store->exercise.iTrials = 5;
        parts = TrainingScene::Build(CurrentScene(), store);
        protocol = parts.protocol;
    }
    void Run(int frames, double dt = 1.0 / 30)
    {
        for (int i = 0; i < frames; ++i) {
            Step(dt);
            QApplication::processEvents();
        }
    }
    QImage Shot(const QString& name)
    {
        // The view's own picture with the widgets over it, as the screen composes them (a
        // widget grab mixes the OpenGL picture in by its alpha; a grab of the screen would
        // take other tests' windows on the shared display).
        auto* gl = qobject_cast<GlArenaView*>(parts.presenter->View()->Widget());
        QImage shot = gl->grabFramebuffer();
        shot.setDevicePixelRatio(gl->devicePixelRatioF());
        QPainter painter(&shot);
        for (QObject* object : gl->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || !child->isVisibleTo(gl) || child->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
            WorldSpaceHud::Draw(painter, child);
        }
        painter.end();
        const QString dir = QStringLiteral(APP_SCREENSHOT_DIR);
        QDir().mkpath(dir);
        shot.save(dir + "/training-" + name + ".png");
        return shot;
    }

    std::shared_ptr<FakeDataStore> store = std::make_shared<FakeDataStore>();
    TrainingScene::Parts parts;
    QWidget* window = nullptr;
    QFont font;
};
}

TEST_F(DisplayScreenshotTest, AnaglyphSettingsOverTheMovingBalls)
{
    Build(TrainingSceneType::AnaglyphSettings, "Anaglyph");
    Run(20);
    ASSERT_TRUE(parts.tweaker);
    ASSERT_TRUE(parts.display->anaglyphEffect.Enabled());
    // A tuned ball colour and dimmer walls reach the picture.
    parts.tweaker->view._blueSlider->SetValue(120);
    parts.tweaker->view._wallsSlider->SetValue(70);
    Run(20);
    const QImage shot = Shot("anaglyph-settings");
    ASSERT_FALSE(shot.isNull());
    const ArenaFrame frame = parts.presenter->BuildFrame();
    ASSERT_FALSE(frame.spheres.empty());
    EXPECT_NEAR(frame.spheres.front().colour.z(), 120 / 255.0, 1e-3);
    EXPECT_EQ(frame.stereo, ArenaStereo::Anaglyph);
}

TEST_F(DisplayScreenshotTest, ActiveThreeDShowsTheHudInBothHalves)
{
    Build(TrainingSceneType::Training, "Active 3D");
    Run(4);
    PressKey(Qt::Key_A);  // from the idle cube into the first trial
    ASSERT_TRUE(StepUntilState("TrialPresentationState"));
    PressKey(Qt::Key_Escape);  // the pause menu: a large part of the HUD
    ASSERT_TRUE(parts.hud->IsPaused);
    Run(10);
    ASSERT_EQ(parts.display->CurrentRenderingMode, RenderingMode::Active3D);
    const QImage shot = Shot("active-3d");
    ASSERT_FALSE(shot.isNull());
    // The pause menu (light texts on a dark panel) shows in each half, squeezed to half its
    // width at half its x.
    QWidget* menu = parts.hud->view._pauseMenu;
    ASSERT_TRUE(menu && !menu->isHidden());
    const QRect r(menu->mapTo(window, QPoint(0, 0)), menu->size());
    const int half = window->width() / 2;
    const auto lightPixels = [&](QRect area) {
        int n = 0;
        const qreal ratio = shot.devicePixelRatio();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = shot.pixelColor((QPointF(x, y) * ratio).toPoint());
                n += c.red() > 215 && c.green() > 215 && c.blue() > 215;
            }
        return n;
    };
    const QRect inLeft(r.x() / 2, r.y(), r.width() / 2, r.height());
    EXPECT_GT(lightPixels(inLeft), 5) << "left half";
    EXPECT_GT(lightPixels(inLeft.translated(half, 0)), 5) << "right half";
}
