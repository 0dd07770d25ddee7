// A members table with its page bar, the grid of hidden pages open, and a horizontal scrollbar.
#include "tests/ui/ScreenshotSupport.h"
#include "ui/paging/CustomScrollbar.h"
#include "ui/paging/ListPageSelector.h"
#include "ui/theme/ThemePalette.h"

#include "engine/widgets/LayoutUtility.h"

#include <QHBoxLayout>

namespace {
class PagingScreenshotTest : public ScreenshotFixture {};

TEST_F(PagingScreenshotTest, MembersTableWithItsPageBar)
{
    Image* page = Page();
    QVBoxLayout* column = Card(page, "Members", QRect(240, 60, 800, 560));
    QWidget* card = column->parentWidget();
    const QStringList names = {"Alex Morgan", "Bea Lind", "Chris Otto", "Dana Pike",
                               "Eli Marsh",   "Fay Kerr", "Gus Hale"};
    for (const QString& name : names) {
        auto* row = new QWidget(card);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 6, 0, 6);
        // The stretch factors 2, 1 and 1 share out the width in the same way in each row, which
        // keeps the columns in line.
        line->addWidget(Label::Create(name, row, 14, Palette::Text()), 2);
        line->addWidget(Label::Create("Trainee", row, 14, Palette::TextMuted()), 1);
        line->addWidget(Label::Create("12 sessions", row, 14, Palette::TextMuted()), 1);
        column->addWidget(row);
    }
    column->addStretch();
    auto* scrollHost = new QWidget(card);
    scrollHost->setFixedHeight(12);
    auto* track = new Image(scrollHost);
    track->SetColor(Palette::SurfaceAlt());
    track->SetCornerRadius(6);
    // The host has no layout, so the track and the scrubber are placed by hand. The width of 752
    // is also the visible size passed to SetScrubberSize below.
    track->setGeometry(0, 0, 752, 12);
    auto* scrubber = new Image(track);
    scrubber->SetColor(Palette::Disabled());
    scrubber->SetCornerRadius(6);
    scrubber->setGeometry(0, 0, 200, 12);
    column->addWidget(scrollHost);
    auto* bar = new QWidget(card);
    bar->setFixedHeight(40);
    column->addWidget(bar, 0, Qt::AlignHCenter);

    auto* selector = Engine::AddComponent<ListPageSelector>(bar);
    selector->BuildDefault(screen);
    // The colours are set before SetPage(9), so that its redraw uses them.
    selector->SelectedColor = Palette::Accent();
    selector->UnselectedColor = Palette::SurfaceAlt();
    selector->TextColorSelected = Palette::OnAccent();
    selector->TextColorUnselected = Palette::Text();
    selector->ChevronColorSelected = Palette::Text();
    selector->ChevronColorUnselected = Palette::Disabled();
    auto* scrollbar = Engine::AddComponent<CustomScrollbar>(scrollHost);
    scrollbar->scrollbar = scrubber;
    Engine::SetActive(scrollHost, false);
    screen->show();
    Engine::SetActive(scrollHost, true);
    Step();
    selector->TotalPages = 24;
    selector->SetPage(9);
    // Called after a Step because the scrubber's size is not applied before the first frame has
    // ended. 752 / 2400 * 752 gives a width of about 236, which leaves about 516 of travel, and
    // 0.35 of that puts the scrubber near 181.
    scrollbar->SetScrubberSize(752, 2400);
    Step();
    scrollbar->ScrollTo(0.35f);
    // Brings the card's layout up to date now, before the grid opens and the picture is taken.
    LayoutUtility::ForceRebuildLayoutImmediate(card);
    selector->OpenEllipsisPage(false, 7);  // the second "..." (list position 5): pages 11 to 23

    const QImage shot = Save("paging");
    EXPECT_FALSE(shot.isNull());
    // Page 9 of 24 is far from both ends, so only its neighbours 8 and 10 are listed besides the
    // first and last page.
    EXPECT_EQ(selector->GetPagination().join(' '), "1 ... 8 9 10 ... 24");
    // 11 to 23 are 13 pages, laid out as 5, 5 and 3.
    EXPECT_EQ(selector->EllipsisRows().size(), 3u);
}
}
