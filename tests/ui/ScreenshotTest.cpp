// Renders the toolkit over a sample screen to screenshots/ui-toolkit.png in the build tree,
// for a person to look at; the assertions only guard that something was drawn.
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/theme/Theme.h"
#include "ui/toasts/NotificationsManager.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Palette.h"
#include "engine/widgets/Styles.h"
#include "tests/ui/ScreenshotSupport.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
Label* Text(const QString& text, QWidget* parent, int px, QColor color, bool bold = false)
{
    auto* l = new Label(text, parent);
    l->SetFontPixelSize(px);
    l->SetColor(color);
    l->SetBold(bold);
    return l;
}

// The default colour is a call made afresh whenever Panel is used without one, so the palette is
// asked at that moment and not once at start-up.
Image* Panel(QWidget* parent, QColor color = Palette::Surface(), int radius = 12)
{
    auto* p = new Image(parent);
    p->SetColor(color);
    p->SetCornerRadius(radius);
    p->SetBorder(Palette::Border(), 1);
    return p;
}

// The fixed height of 118 leaves 70 for the text: the margins take 18 + 18 and the two gaps 6 + 6.
// The three labels have font sizes of 13, 28 and 12 pixels, 53 together, so a larger font or a
// fourth line needs a taller card.
QWidget* StatCard(QWidget* parent, const QString& title, const QString& value, const QString& note)
{
    auto* card = Panel(parent);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(6);
    column->addWidget(Text(title, card, 13, Palette::TextMuted()));
    column->addWidget(Text(value, card, 28, Palette::Text(), true));
    column->addWidget(Text(note, card, 12, Palette::Success()));
    card->setFixedHeight(118);
    return card;
}

// Reads the screen's size once, when the page's geometry is set, so the screen must have its final
// size before this is called; a later resize would leave the page as it was. The side menu has a
// fixed width of 232 and the stretch of 1 gives the body the rest, 1280 - 232 = 1048 on the test's
// screen.
void BuildSampleScreen(QWidget* screen)
{
    auto* page = new Image(screen);
    page->SetColor(Palette::Background());
    page->setGeometry(screen->rect());
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* side = new Image(page);
    side->SetColor(Palette::Surface());
    side->setFixedWidth(232);
    auto* menu = new QVBoxLayout(side);
    menu->setContentsMargins(16, 24, 16, 24);
    menu->setSpacing(4);
    menu->addWidget(Text("Training", side, 18, Palette::Text(), true));
    menu->addSpacing(24);
    const QStringList entries = {"Home", "Sessions", "Progress", "Members", "Settings"};
    // Entry 0, Home, is drawn as the selected one: soft accent fill, accent text and bold.
    for (int i = 0; i < entries.size(); ++i) {
        auto* entry = new Image(side);
        entry->SetColor(i == 0 ? Palette::AccentSoft() : Palette::Surface());
        entry->SetCornerRadius(8);
        entry->setFixedHeight(38);
        auto* line = new QHBoxLayout(entry);
        line->setContentsMargins(12, 0, 12, 0);
        line->addWidget(Text(entries[i], entry, 14, i == 0 ? Palette::Accent() : Palette::Text(), i == 0));
        menu->addWidget(entry);
    }
    menu->addStretch();
    menu->addWidget(Text("alex@example.org", side, 12, Palette::TextMuted()));
    row->addWidget(side);

    auto* body = new QWidget(page);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(40, 36, 40, 36);
    column->setSpacing(20);
    column->addWidget(Text("Welcome back, Alex", body, 26, Palette::Text(), true));
    column->addWidget(Text("Your next session is ready: 12 trials, about 9 minutes.", body, 14, Palette::TextMuted()));
    // Made without a parent; addLayout hands it to the column, which then owns it.
    auto* stats = new QHBoxLayout;
    stats->setSpacing(16);
    stats->addWidget(StatCard(body, "Best score", "1.42", "+0.08 this week"));
    stats->addWidget(StatCard(body, "Sessions completed", "18", "3 this week"));
    stats->addWidget(StatCard(body, "Weekly goal", "3 / 5", "2 sessions to go"));
    column->addLayout(stats);

    auto* recent = Panel(body);
    auto* list = new QVBoxLayout(recent);
    list->setContentsMargins(20, 18, 20, 18);
    list->setSpacing(12);
    list->addWidget(Text("Recent sessions", recent, 16, Palette::Text(), true));
    const QStringList sessions = {"March 12  \u00B7  Adaptive  \u00B7  1.38",
                                  "March 10  \u00B7  Adaptive  \u00B7  1.31", "March 8  \u00B7  Warm-up  \u00B7  1.12",
                                  "March 5  \u00B7  Adaptive  \u00B7  1.29"};
    // The labels and buttons are given the panel as parent directly, since a layout is no widget
    // and cannot own them.
    for (const QString& s : sessions) {
        auto* line = new QHBoxLayout;
        line->addWidget(Text(s, recent, 14, Palette::Text()));
        line->addStretch();
        auto* open = new Button("View", recent);
        open->SetStyle(ButtonStyles::Secondary());
        open->setFixedSize(84, 32);
        line->addWidget(open);
        list->addLayout(line);
    }
    column->addWidget(recent);
    column->addStretch();
    auto* start = new Button("START SESSION", body);
    start->SetStyle(ButtonStyles::Primary());
    start->setFixedWidth(200);
    column->addWidget(start, 0, Qt::AlignRight);
    row->addWidget(body, 1);
}

class ScreenshotTest : public ScreenshotFixture {};

TEST_F(ScreenshotTest, ToastsAndConfirmationOverASampleScreen)
{
    Resize(1280, 800);
    BuildSampleScreen(screen);

    auto* overlay = new Canvas(screen, 10);
    overlay->setObjectName("PopupOverlay");
    overlay->hide();
    PopupConfirm* confirm = PopupConfirmView::Create(overlay);
    confirm->SubmitButton->SetStyle(ButtonStyles::Danger());

    auto* toasts = new Canvas(screen, 20);
    toasts->setObjectName("ToastLayer");
    // ShowNotification is static and names no manager; the count of 3 at the end shows that the
    // toasts reached this one, so it is in place and stepped once before the first is sent.
    auto* manager = Engine::AddComponent<NotificationsManager>(toasts);
    manager->SlotSpacing = 84;
    screen->show();
    Step();

    confirm->ShowPopup(
        "Delete the session of <b>March 12</b>?<br>Its score and answers will be removed. This cannot be undone.",
        WarningColor::Red, "DELETE");
    NotificationsManager::ShowNotification(NotificationType::SUCCESS, "Session saved.", 8);
    NotificationsManager::ShowNotification(NotificationType::WARNING, "You will be signed out in 60 seconds.", 8);
    NotificationsManager::ShowNotification(NotificationType::ERROR,
                                           "Oops, something went wrong. Please try again later.", 8);
    // 40 steps of 0.02 come to 0.8: time for the popup and toasts to appear, yet far short of the
    // 8 given to each toast, so all three are still up when the image is taken.
    for (int i = 0; i < 40; ++i) {
        Step(0.02);
        QCoreApplication::processEvents();
    }

    const QImage shot = screen->grab().toImage();
    // The grab is in device pixels: at a ratio of 2 the image must be 2560 x 1600. A wrong size
    // ends the test before a file is saved.
    ASSERT_EQ(shot.size(), QSize(1280, 800) * shot.devicePixelRatio());
    const QString dir = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../../screenshots");
    // Saving an image does not create folders, so the path is made first; it lies in the folder
    // two levels above the test program's own.
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/ui-toolkit.png"));
    EXPECT_TRUE(confirm->IsOpen());
    EXPECT_EQ(manager->NotificationInstances().size(), 3u);
}
}
