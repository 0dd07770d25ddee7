// The toolkit's small popups open over a page, each saved to build/screenshots/popup-NAME.png
// for a person to look at: comment, details, coming soon and page jump.
#include "tests/ui/ScreenshotSupport.h"
#include "ui/popups/PopupComingSoon.h"
#include "ui/popups/PopupComment.h"
#include "ui/popups/PopupDetails.h"
#include "ui/popups/PopupPageNavigation.h"

#include "engine/widgets/Canvas.h"

#include <functional>

namespace {
class PopupsScreenshotTest : public ScreenshotFixture {};

TEST_F(PopupsScreenshotTest, SmallPopupsOpen)
{
    // Each entry pairs the image's file name with a function that builds its popup on the overlay
    // it is given and opens it, so one loop can serve popups whose ShowPopup calls take different
    // arguments.
    struct Shot {
        const char* name;
        std::function<void(QWidget* overlay)> open;
    };
    const std::vector<Shot> shots = {
        {"popup-comment",
         [](QWidget* overlay) {
             PopupCommentView::Create(overlay)->ShowPopup("Felt quicker than last week.", [](const QString&) {});
         }},
        {"popup-details",
         [](QWidget* overlay) {
             PopupDetailsView::Create(overlay)->ShowPopup(
                 "My Program # 2", "Adaptive speed",
                 "Ten trials a session. The speed rises after each correct answer and falls after a miss, so "
                 "every session ends near the fastest speed you can follow.");
         }},
        {"popup-coming-soon", [](QWidget* overlay) { PopupComingSoonView::Create(overlay)->ShowPopup(); }},
        {"popup-page-navigation",
         [](QWidget* overlay) { PopupPageNavigationView::Create(overlay)->ShowPopup(1, 24, 3, [](int) { return; }); }},
    };
    // The page is created before the overlays, so as an earlier sibling under the screen it lies
    // beneath them.
    Page();
    screen->show();
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        auto* overlay = new Canvas(screen, 10);
        overlay->setGeometry(screen->rect());
        // Hidden first, so that the isHidden check below can pass only if ShowPopup showed the
        // overlay.
        overlay->hide();
        shot.open(overlay);
        const QImage image = Save(shot.name);
        EXPECT_FALSE(image.isNull());
        EXPECT_FALSE(overlay->isHidden()) << "the popup opened its layer";
        // Removed before the next turn of the loop, so the next image does not show this popup
        // too.
        Engine::DestroyImmediate(overlay);
    }
}
}
