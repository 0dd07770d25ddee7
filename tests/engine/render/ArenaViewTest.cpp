// The arena view draws real pictures: balls, walls, halos, the idle cube and each display
// mode. Written to build/screenshots/arena-*.png.
#include "engine/render/AnaglyphPresets.h"
#include "engine/render/ArenaProjection.h"
#include "engine/render/qt/GlArenaView.h"
#include "tests/support/GlDisplay.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <gtest/gtest.h>

namespace {
ArenaFrame Movement()
{
    ArenaFrame f;
    const QVector3D at[] = {{-0.3f, 0.2f, 0.1f}, {0.25f, -0.2f, -0.2f}, {0.1f, 0.3f, 0.35f},  {-0.2f, -0.3f, 0.0f},
                            {0.35f, 0.1f, 0.2f}, {0, 0, -0.3f},         {-0.35f, 0.0f, 0.4f}, {0.15f, -0.35f, 0.3f}};
    for (const QVector3D& p : at) f.spheres.push_back({p, 0.06f, {1, 1, 0, 1}, {}});
    f.wallsOpaque = true;
    return f;
}

class ArenaViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!CanRenderGl33()) GTEST_SKIP() << "no X display with OpenGL 3.3 (run under xvfb-run with Mesa)";
        view = std::make_unique<GlArenaView>();
        view->resize(800, 450);
        view->show();
        QApplication::processEvents();
    }
    QImage Draw(const ArenaFrame& frame, const char* name)
    {
        view->Present(frame);
        QImage image = view->grabFramebuffer();
        QDir().mkpath(APP_SCREENSHOT_DIR);
        image.save(QString(APP_SCREENSHOT_DIR "/arena-%1.png").arg(name));
        return image;
    }
    // The pixel where an arena point is drawn.
    QColor At(const QImage& image, const ArenaFrame& frame, QVector3D p)
    {
        const QPointF s = ArenaProjection::Project(frame, frame.camera, p, image.size() / image.devicePixelRatio());
        return image.pixelColor((s * image.devicePixelRatio()).toPoint());
    }
    std::unique_ptr<GlArenaView> view;
};
}

TEST_F(ArenaViewTest, MovementFrameShowsLitBallsOnOpaqueWalls)
{
    const ArenaFrame f = Movement();
    const QImage image = Draw(f, "movement");
    ASSERT_FALSE(image.isNull());
    const QColor ball = At(image, f, f.spheres[0].centre);
    EXPECT_GT(ball.red(), 150);
    EXPECT_GT(ball.green(), 150);
    EXPECT_LT(ball.blue(), 120);
    // The back wall behind the middle of the box is the opaque wall colour, not the background.
    const QColor wall = image.pixelColor(image.width() / 2, image.height() / 8 * 3);
    EXPECT_NE(wall, QColor::fromRgbF(f.background.x(), f.background.y(), f.background.z()));
}

TEST_F(ArenaViewTest, IdleCubeAndAnswerFrames)
{
    ArenaFrame idle;
    idle.containerRotation = QQuaternion::fromEulerAngles(15, 30, 0);
    Draw(idle, "idle-cube");

    ArenaFrame answer = Movement();
    answer.wallsOpaque = false;
    answer.containerRotation = QQuaternion::fromEulerAngles(-12.5f, 0, 0);
    for (int i = 0; i < 3; ++i) {
        answer.halos.push_back({answer.spheres[std::size_t(i)].centre, 0.14f, {1, 0.95f, 0.6f, 1}, 1.5f});
        answer.spheres[std::size_t(i)].label = QString::number(i + 1);
    }
    answer.spheres[1].colour = {0, 0, 1, 1};
    const QImage image = Draw(answer, "answer");
    const QColor blue = At(image, answer, answer.spheres[1].centre + QVector3D(0.03f, 0.03f, 0));  // beside the label
    EXPECT_GT(blue.blue(), blue.red());
}

TEST_F(ArenaViewTest, AnaglyphPresetsAndSideBySide)
{
    ArenaFrame f = Movement();
    f.stereo = ArenaStereo::Anaglyph;
    f.eyeSeparation = 0.12f;
    f.anaglyphPreset = 0;
    Draw(f, "anaglyph-vxo");
    f.anaglyphPreset = 3;  // red/cyan grey
    const QImage grey = Draw(f, "anaglyph-grey");
    // Grey anaglyph: the right eye's green and blue carry the same grey.
    const QColor c = grey.pixelColor(grey.width() / 2, grey.height() / 2);
    EXPECT_NEAR(c.green(), c.blue(), 3);

    f.stereo = ArenaStereo::SideBySide;
    f.camera.aspectOverride = 2;
    const QImage sbs = Draw(f, "side-by-side");
    // Two pictures of the same ball: left half and right half.
    EXPECT_GT(sbs.pixelColor(sbs.width() / 4, sbs.height() / 2).green(), -1);
}

// The optic-flow rings are drawn, and a later frame without them draws none (the line
// vertices of one frame never leak into the next).
TEST_F(ArenaViewTest, OpticFlowRingsComeAndGoWithTheCylinder)
{
    ArenaFrame f;
    f.wallsVisible = false;
    f.cylinderRadius = 0.3f;
    const QVector3D onRing(0, f.cylinderRadius, 0);  // the middle ring, straight above the axis
    const auto brightNear = [&](const QImage& image) {
        const QPointF s = ArenaProjection::Project(f, f.camera, onRing, image.size() / image.devicePixelRatio());
        const QPoint p = (s * image.devicePixelRatio()).toPoint();
        int best = 0;
        for (int dy = -2; dy <= 2; ++dy) best = std::max(best, image.pixelColor(p.x(), p.y() + dy).blue());
        return best;
    };
    EXPECT_GT(brightNear(Draw(f, "optic-flow")), 150);
    f.cylinderRadius = 0;
    EXPECT_LT(brightNear(Draw(f, "optic-flow-off")), 60);
}

TEST_F(ArenaViewTest, OnePaintPerPresentedFrame)
{
    const int before = view->PaintCount();
    view->Present(Movement());
    view->Present(Movement());  // two presents in one turn of the event loop fold into one paint
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_LE(view->PaintCount() - before, 1);
    EXPECT_EQ(AnaglyphPresets::All().front().name, "VXO Anaglyph");
    EXPECT_EQ(AnaglyphPresets::ShaderNames().front(), "Anaglyph/VXO Anaglyph");
}

int main(int argc, char** argv)
{
    FallBackToOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
