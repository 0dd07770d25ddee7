// The HUD canvas of active 3D, headless: the HUD drawn into one picture (and kept off the
// screen), a press in either half reaching the control drawn under it, and the plain overlay
// back in 2D.
#include "engine/core/EngineObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Styles.h"
#include "tests/support/EngineFixture.h"
#include "training/display/SwitchRenderCamera.h"
#include "training/display/WorldSpaceHud.h"

#include <QCoreApplication>
#include <QGraphicsEffect>
#include <QMouseEvent>

namespace {
// Puts an 800 by 400 canvas with a single button on the scene's view and hands it to a
// WorldSpaceHud component, which is then switched in and out of world space. In world space each
// half of the view shows the whole HUD squeezed to half its width, so a press is mapped back to a
// HUD point before it can reach a control. The fixture counts the button's clicks to show where
// presses end up. SwitchRenderCamera is tested last as the caller that turns world space on and
// off.
class WorldSpaceHudTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        canvas = new QWidget(CurrentScene().View());
        canvas->resize(800, 400);
        button = new Button(QStringLiteral("Quit"), canvas);
        button->SetStyle(ButtonStyles::Primary());
        // Covers x 600 to 760 and y 20 to 60, so its centre is (680, 40). At half width that
        // centre is seen at x 340 in the left half and at 400 + 340 = 740 in the right half; the
        // tests press these points.
        button->setGeometry(600, 20, 160, 40);  // at the top right of the whole view
        button->onClick.AddListener([this] { ++clicks; });
        CurrentScene().View()->show();
        hud = Engine::AddComponent<WorldSpaceHud>(new EngineObject("Display", CurrentScene().Root()));
        hud->canvas = canvas;
        Step();
    }
    // The events go to the canvas and not to the button, so a click is counted only if the HUD
    // passes both press and release on to the control at the mapped point.
    void Click(QPoint at)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(at), canvas->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(canvas, &e);
        }
    }
    QWidget* canvas = nullptr;
    Button* button = nullptr;
    WorldSpaceHud* hud = nullptr;
    int clicks = 0;
};
}

TEST_F(WorldSpaceHudTest, HalvesMapOntoTheWholeHud)
{
    const QSize size(800, 400);
    // Only x is stretched: 340 * 2 = 680, while y stays 40. In the right half the 400 pixels of
    // the left one come off first: (740 - 400) * 2 = 680.
    EXPECT_EQ(WorldSpaceHud::HudPoint({340, 40}, size), QPoint(680, 40)) << "left half";
    EXPECT_EQ(WorldSpaceHud::HudPoint({740, 40}, size), QPoint(680, 40)) << "right half";
    EXPECT_EQ(WorldSpaceHud::HudPoint({0, 7}, size), QPoint(0, 7));
    // x 400 is the first column of the right half, so it starts again at HUD x 0 and does not map
    // to 800, just past the HUD's edge.
    EXPECT_EQ(WorldSpaceHud::HudPoint({400, 7}, size), QPoint(0, 7));
}

TEST_F(WorldSpaceHudTest, TheHudIsOnePictureAndPressesInEitherHalfReachIt)
{
    EXPECT_TRUE(hud->Picture().isNull()) << "nothing to draw while the HUD lies over the screen";
    hud->SetWorldSpace(true);
    const QImage picture = hud->Picture();
    ASSERT_EQ(picture.size(), canvas->size() * canvas->devicePixelRatioF());
    EXPECT_GT(picture.pixelColor(680, 40).alpha(), 200) << "the button is in the picture";
    EXPECT_EQ(picture.pixelColor(100, 300).alpha(), 0) << "and nothing where the HUD shows nothing";
    ASSERT_TRUE(button->graphicsEffect()) << "the live HUD is kept off the screen";
    EXPECT_TRUE(button->graphicsEffect()->isEnabled());
    EXPECT_FALSE(button->isHidden()) << "but it stays shown";

    EXPECT_TRUE(hud->Covers({340, 40}));
    EXPECT_TRUE(hud->Covers({740, 40}));
    // This point maps to (200, 300) on the HUD, well away from the button.
    EXPECT_FALSE(hud->Covers({100, 300})) << "the arena takes presses where the HUD shows nothing";
    Click({340, 40});
    EXPECT_EQ(clicks, 1) << "the left eye's button";
    Click({740, 40});
    EXPECT_EQ(clicks, 2) << "the right eye's button";
    // Maps to ((680 - 400) * 2, 40) = (560, 40), which is left of the button's edge at 600, so the
    // count stays at 2.
    Click({680, 40});
    EXPECT_EQ(clicks, 2) << "where the button would lie on a plain screen is the right eye's empty part";

    hud->SetWorldSpace(false);
    EXPECT_FALSE(button->graphicsEffect());
    EXPECT_FALSE(button->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(hud->Picture().isNull());
}

TEST_F(WorldSpaceHudTest, TheModeSwitchPlacesTheCanvas)
{
    auto* display = Engine::AddComponent<SwitchRenderCamera>(new EngineObject("Switch", CurrentScene().Root()));
    // An empty writer keeps the mode switches below from storing a display mode through this hook.
    display->WriteConfigMode = [](const QString&) {};
    display->_canvas = hud;
    display->SwitchCameraMode(RenderingMode::Active3D);
    EXPECT_TRUE(hud->IsWorldSpace());
    display->SwitchCameraMode(RenderingMode::Anaglyph);
    EXPECT_FALSE(hud->IsWorldSpace()) << "anaglyph keeps the screen overlay";
    // Back to world space first, so that the 2D check below sees a real change and not the state
    // anaglyph left.
    display->SwitchCameraMode(RenderingMode::Active3D);
    display->SwitchCameraMode(RenderingMode::Standard2D);
    EXPECT_FALSE(hud->IsWorldSpace());
}
