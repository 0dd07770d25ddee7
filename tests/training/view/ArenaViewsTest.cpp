// The arena view the program's training scene gets: the OpenGL view of the arena module, or,
// when the module cannot be loaded, a dark area with a short notice, under a HUD and an
// exercise that carry on as over a drawn arena.
#include "engine/render/ArenaModule.h"
#include "tests/training/controller/TrainingFixture.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/scene/TrainingScene.h"
#include "training/view/ArenaPresenter.h"
#include "training/view/ArenaUnavailableView.h"
#include "training/view/ArenaViews.h"
#include "ui/theme/HudStyles.h"

#include <QApplication>
#include <QImage>

namespace {
// Neither the name nor the path exists, so loading fails on any machine and the returned module
// carries only an error.
ArenaModule Missing()
{
    return ArenaModule::Load(QStringLiteral("libvxoarena-missing.so"), QStringLiteral("/nonexistent/libvxoarena.so"));
}

// Pixels of the picture that are not the dark background.
int LitPixels(const QImage& image, const QRect& area)
{
    // QRect's bottom() and right() are the last row and column inside the area, hence the <= in
    // both loops. The area must lie within the picture, because pixel() has no valid result
    // outside it.
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (QColor(image.pixel(x, y)) != HudStyles::BlackFade()) ++lit;
    return lit;
}
}

TEST(ArenaModuleLoadTest, AModuleThatDoesNotLoadSaysWhyAndMakesNoView)
{
    const ArenaModule module = Missing();
    EXPECT_TRUE(module.Error().contains("libvxoarena")) << module.Error().toStdString();
    QWidget parent;
    EXPECT_EQ(module.NewView(&parent), nullptr);
    // A failed attempt must not leave a half-made widget behind on the parent.
    EXPECT_TRUE(parent.children().isEmpty());
}

TEST(ArenaModuleLoadTest, WithTheModuleTheViewIsTheOpenGLOne)
{
    const ArenaModule& module = ArenaModule::Shared();
    // This test needs the real module to be loadable. It stops here with the loader's message,
    // before a view is asked for.
    ASSERT_TRUE(module.Error().isEmpty()) << module.Error().toStdString();
    QWidget parent;
    IArenaView* view = ArenaViews::Make(&parent, module);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Widget(), nullptr);
    // The class is checked by its name through Qt's meta-object, which needs no OpenGL header in
    // the test.
    EXPECT_TRUE(view->Widget()->inherits("QOpenGLWidget"));
    EXPECT_EQ(view->Widget()->objectName(), "ArenaView");
    EXPECT_EQ(view->Widget()->parentWidget(), &parent);
    EXPECT_EQ(qobject_cast<ArenaUnavailableView*>(view->Widget()), nullptr);
    view->SetSamples(4);
    view->Present(ArenaFrame{});
    // The widget was not shown, so the count is of frames handed over and not of frames painted.
    EXPECT_EQ(view->PresentCount(), 1);
}

namespace {
// Swaps the scene's view maker for one that works with a module that failed to load, so the
// training scene is built in the usual way but gets the substitute view.
class ArenaUnavailableTest : public TrainingFixture {
protected:
    void SetUp() override
    {
        TrainingFixture::SetUp();
        // The maker is static and captures this fixture, so it has to be taken out again before
        // the fixture is gone.
        TrainingScene::SetViewMaker([this](QWidget* parent) { return ArenaViews::Make(parent, missing); });
    }
    void TearDown() override
    {
        // An empty maker removes the captured fixture before the base class takes the rest down.
        TrainingScene::SetViewMaker({});
        TrainingFixture::TearDown();
    }

    // Loaded while the fixture is constructed, so it is ready before SetUp hands out the maker
    // that uses it.
    const ArenaModule missing = Missing();
};
}

TEST_F(ArenaUnavailableTest, TheSceneShowsTheNoticeInTheArenasPlaceAndTheExerciseRuns)
{
    QWidget* window = CurrentScene().View()->window();
    window->resize(800, 500);
    window->show();
    QCoreApplication::processEvents();
    data->mode = TrainingSceneType::Training;
    data->exercise.sTrialMode = "FixedAdaptive";
    data->exercise.iTargets = 2;
    data->exercise.iObjects = 5;
    TrainingScene::Parts parts = TrainingScene::Build(CurrentScene(), data);
    // Kept in the inherited member before the first frame is stepped.
    protocol = parts.protocol;
    Step(Frame);
    QCoreApplication::processEvents();

    auto* view = qobject_cast<ArenaUnavailableView*>(parts.presenter->View()->Widget());
    ASSERT_NE(view, nullptr);
    // The same object name as the OpenGL view has, so a lookup by name finds either one.
    EXPECT_EQ(view->objectName(), "ArenaView");
    EXPECT_EQ(view->size(), CurrentScene().View()->size()) << "it fills the arena's place";
    EXPECT_FALSE(view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
        << "the HUD lies over it as over a drawn arena";

    const QImage shot = view->grab().toImage();
    // An area of 200 by 24 pixels around the centre. In a picture of 800 by 500 it starts at (300,
    // 238). More than 40 of its 4800 pixels must differ from the background, which asks for some
    // text without depending on the font.
    const QRect middle(shot.width() / 2 - 100, shot.height() / 2 - 12, 200, 24);
    EXPECT_GT(LitPixels(shot, middle), 40) << "the notice in the middle";
    EXPECT_EQ(QColor(shot.pixel(2, shot.height() - 3)), HudStyles::BlackFade()) << "dark where the arena would be";

    // Building the scene and the first step may already have presented frames, so only the
    // difference is checked.
    const int presented = view->PresentCount();
    Step(Frame);
    EXPECT_EQ(view->PresentCount(), presented + 1) << "one frame per engine frame, as to a drawn view";
    // The cube must be turning first, or its absence after the key press would not show that the
    // key started the exercise.
    ASSERT_TRUE(parts.protocol->IsSpinningCubeActive());
    PressKey(Qt::Key_A);
    EXPECT_FALSE(parts.protocol->IsSpinningCubeActive()) << "the exercise starts";
    EXPECT_TRUE(StepUntilState("TrialMovementState")) << StateName().toStdString();
}

// Side by side, the HUD's widgets are drawn only into the frame's picture of them: without the
// OpenGL view the picture still shows in each half, and goes with the next frame of one view.
TEST(ArenaUnavailableViewTest, SideBySideShowsTheHudPictureInEachHalf)
{
    ArenaUnavailableView view(nullptr);
    view.resize(400, 200);
    const QColor panel = HudStyles::MarkSuccess();
    ArenaFrame frame;
    frame.stereo = ArenaStereo::SideBySide;
    frame.hud = QImage(400, 200, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it is cleared before the panel is drawn.
    frame.hud.fill(Qt::transparent);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) frame.hud.setPixelColor(x, y, panel);  // a panel at the top left
    view.Present(frame);
    QImage shot = view.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(5, 5)), panel) << "the left half";
    // The right half of the 400 pixel view begins at x = 200, so 205 is 5 pixels into it, where
    // the panel lies. The left half is read at the same offset.
    EXPECT_EQ(QColor(shot.pixel(205, 5)), panel) << "the right half";
    EXPECT_EQ(QColor(shot.pixel(100, 150)), HudStyles::BlackFade()) << "dark under the picture's clear parts";

    // Only the mode changes: the frame still carries the picture with the panel, and the view must
    // leave it undrawn.
    frame.stereo = ArenaStereo::None;
    view.Present(frame);
    shot = view.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(5, 5)), HudStyles::BlackFade()) << "one view: the HUD's widgets show themselves";
    EXPECT_EQ(view.PresentCount(), 2);
}
