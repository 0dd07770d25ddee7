/*
 * Checks which controls receive HoverEvents, which cursor kind they are given, and which image
 * PointerCursor puts on show. AssignHoverEventsToChildren attaches the component to the controls
 * of a panel; its pointer handlers then change the current kind on the shared PointerCursor. That
 * kind and the visible image in CursorImage are separate states: a scene cursor changes the image
 * and leaves the kind alone. Images are configured before the call that relies on them.
 */
#include "ui/cursor/AssignPointerCursor.h"
#include "ui/cursor/HoverEvents.h"
#include "ui/cursor/PointerCursor.h"

#include "engine/widgets/Blocker.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CursorImage.h"
#include "engine/widgets/InputField.h"
#include "tests/ui/UiFixture.h"

namespace {
// A one-colour square image. Tests recognise it by its cache key, not by its pixels.
QPixmap Solid(QColor c, int size = 32)
{
    QPixmap p(size, size);
    p.fill(c);
    return p;
}

class PointerCursorTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        cursors = PointerCursor::Instance();
        // Turns the system shapes off, so that these tests deal with configured images.
        cursors->SetUseSystemShapes(false);
    }
    void TearDown() override
    {
        // CursorImage is static state, so an image left by one test is removed before the next one
        // starts.
        CursorImage::Reset();
        UiFixture::TearDown();
    }
    PointerCursor* cursors = nullptr;
};

TEST_F(PointerCursorTest, ControlsGetHandOrTextCursorButNotBlockersOrFades)
{
    auto* panel = Hidden();
    auto* ok = new Button("OK", panel);
    auto* field = new InputField(panel);
    auto* hiddenButton = new Button("Later", panel);
    hiddenButton->hide();
    auto* blocker = new Button("", panel);
    // The name has to be set before the assignment, since these two are otherwise ordinary buttons
    // and would be given a hand.
    blocker->setObjectName("DropdownBlocker");
    auto* fade = new Button("", panel);
    fade->setObjectName("OverlayFadeBackground");

    cursors->AssignHoverEventsToChildren(panel);
    ASSERT_TRUE(Engine::GetComponent<HoverEvents>(ok));
    EXPECT_EQ(Engine::GetComponent<HoverEvents>(ok)->cursorType, PointerCursor::Type::Hand);
    ASSERT_TRUE(Engine::GetComponent<HoverEvents>(hiddenButton)) << "inactive controls too";
    EXPECT_FALSE(Engine::GetComponent<HoverEvents>(blocker));
    EXPECT_FALSE(Engine::GetComponent<HoverEvents>(fade));
    ASSERT_TRUE(Engine::GetComponent<HoverEvents>(field));
    EXPECT_EQ(Engine::GetComponent<HoverEvents>(field)->cursorType, PointerCursor::Type::Hand)
        << "no text cursor image configured";
}

TEST_F(PointerCursorTest, InputFieldGetsTextCursorWhenConfigured)
{
    // Configured before the assignment, because the kind is chosen then: text if there is an image
    // for it, otherwise the hand.
    cursors->SetCursorTexture(PointerCursor::Type::Text, Solid(Qt::black));
    auto* panel = Hidden();
    auto* field = new InputField(panel);
    cursors->AssignHoverEventsToChildren(panel);
    EXPECT_EQ(Engine::GetComponent<HoverEvents>(field)->cursorType, PointerCursor::Type::Text);
}

TEST_F(PointerCursorTest, NeverAddsASecondHoverEvents)
{
    auto* panel = Hidden();
    auto* ok = new Button("OK", panel);
    cursors->AssignHoverEventsToChildren(panel);
    cursors->AssignHoverEventsToChildren(panel);
    cursors->AssignHoverEvent(ok);
    int count = 0;
    // Counts the children directly, because GetComponent returns a single component and would not
    // reveal a second one.
    for (QObject* o : ok->children()) count += dynamic_cast<HoverEvents*>(o) ? 1 : 0;
    EXPECT_EQ(count, 1);
}

TEST_F(PointerCursorTest, AssignPointerCursorCoversItsWidgetWhenItStarts)
{
    auto* panel = Hidden();
    auto* ok = new Button("OK", panel);
    Engine::AddComponent<AssignPointerCursor>(panel);
    Engine::SetActive(panel, true);
    // The assignment happens when the component starts, so a frame has to pass after activation.
    Step();
    EXPECT_TRUE(Engine::GetComponent<HoverEvents>(ok));
}

TEST_F(PointerCursorTest, HoverShowsCursorOnlyOverInteractableControls)
{
    cursors->SetCursorTexture(PointerCursor::Type::Hand, Solid(Qt::red));
    auto* ok = new Button("OK", screen);
    cursors->AssignHoverEvent(ok);
    auto* events = Engine::GetComponent<HoverEvents>(ok);
    int entered = 0;
    events->PointerEnter.AddListener([&] { ++entered; });

    events->OnPointerEnter({});
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(cursors->CurrentCursor(), PointerCursor::Type::Hand);
    EXPECT_TRUE(events->IsCursorHovering());
    events->OnPointerExit({});
    EXPECT_EQ(cursors->CurrentCursor(), PointerCursor::Type::Default);

    // A disabled control keeps its HoverEvents, so the check for interactable is made on entering
    // and not when the component is assigned.
    ok->SetInteractable(false);
    events->OnPointerEnter({});
    EXPECT_EQ(entered, 2) << "the event is raised anyway";
    EXPECT_EQ(cursors->CurrentCursor(), PointerCursor::Type::Default);
}

TEST_F(PointerCursorTest, DisablingWhileShownReturnsToDefault)
{
    auto* ok = new Button("OK", screen);
    cursors->AssignHoverEvent(ok);
    auto* events = Engine::GetComponent<HoverEvents>(ok);
    events->OnPointerEnter({});
    // No hand image is configured here, yet the kind changes: it is tracked independently of any
    // image.
    ASSERT_EQ(cursors->CurrentCursor(), PointerCursor::Type::Hand);
    // No exit call is made. The component must restore the default itself, or the hand would
    // remain after its control is gone.
    Engine::SetActive(ok, false);
    EXPECT_EQ(cursors->CurrentCursor(), PointerCursor::Type::Default);
}

TEST_F(PointerCursorTest, SceneCursorTable)
{
    // Copies of a QPixmap share one cache key, so the image on show can be matched to these
    // originals.
    const QPixmap exercise = Solid(Qt::green), exercise3d = Solid(Qt::magenta);
    cursors->SetCursorTexture(PointerCursor::Type::Exercise, exercise);
    cursors->SetCursorTexture(PointerCursor::Type::Exercise3D, exercise3d);
    struct Row {
        const char* name;
        QString mode;
        // An empty text and no text are different cases: the empty one picks the cursor by
        // rendering mode, while none gives the system cursor.
        std::optional<QString> scene;
        std::optional<qint64> expectedImage;  // none: the system cursor
    };
    // Row order matters: the "LoginScene" row follows one that sets an image, so it shows that the
    // image is really removed. The two named rows use the opposite mode, which proves that the
    // name wins over the mode.
    const std::vector<Row> rows = {
        {"empty in 2D is the exercise cursor", "2D", QString(""), exercise.cacheKey()},
        {"empty in anaglyph is the 3D cursor", "Anaglyph", QString(""), exercise3d.cacheKey()},
        {"empty in active 3D is the exercise cursor", "Active 3D", QString(""), exercise.cacheKey()},
        {"named exercise", "Anaglyph", QString("Exercise"), exercise.cacheKey()},
        {"named 3D exercise", "2D", QString("Exercise3D"), exercise3d.cacheKey()},
        {"other text is the system cursor", "2D", QString("LoginScene"), std::nullopt},
        {"no text is the system cursor", "Anaglyph", std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The mode is supplied as a function. It captures a copy of the row's text, so it does not
        // depend on the loop variable.
        cursors->SetRenderingModeSource([mode = row.mode] { return mode; });
        cursors->SetCursorForScene(row.scene);
        if (row.expectedImage) {
            ASSERT_TRUE(CursorImage::IsSet());
            EXPECT_EQ(CursorImage::Current().pixmap().cacheKey(), *row.expectedImage);
            // The middle of the 32 x 32 image.
            EXPECT_EQ(CursorImage::Current().hotSpot(), QPoint(16, 16));
        } else {
            EXPECT_FALSE(CursorImage::IsSet());
        }
        EXPECT_EQ(cursors->CurrentCursor(), PointerCursor::Type::Default) << "the current kind stays";
    }
}

TEST_F(PointerCursorTest, HotspotsPerKind)
{
    EXPECT_EQ(PointerCursor::Hotspot(PointerCursor::Type::Hand), QPoint(6, 1));
    EXPECT_EQ(PointerCursor::Hotspot(PointerCursor::Type::Text), QPoint(6, 8));
    EXPECT_EQ(PointerCursor::Hotspot(PointerCursor::Type::HandDrag), QPoint(16, 16));
    // Compared with each other, so the two exercise cursors point at the same spot whatever its
    // value.
    EXPECT_EQ(PointerCursor::Hotspot(PointerCursor::Type::Exercise3D),
              PointerCursor::Hotspot(PointerCursor::Type::Exercise));
}

TEST_F(PointerCursorTest, KindOutsideTheTableShowsSystemCursor)
{
    cursors->SetCursorTexture(PointerCursor::Type::Hand, Solid(Qt::red));
    // An image is shown first, so that the unknown kind has something to clear; otherwise the last
    // check would pass without any effect.
    cursors->SetCursor(PointerCursor::Type::Hand);
    ASSERT_TRUE(CursorImage::IsSet());
    cursors->SetCursor(static_cast<PointerCursor::Type>(42));
    EXPECT_FALSE(CursorImage::IsSet());
}
}
