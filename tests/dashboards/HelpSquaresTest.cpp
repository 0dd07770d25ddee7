// The help tiles: one per entry of this dashboard's role, icons by name in any letter case,
// a second list replacing the first, a broken list changing nothing, and presses opening only
// what the opener accepts.
#include "dashboards/HelpSquares.h"
#include "engine/platform/Opener.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiFixture.h"

namespace {
// Feeds JSON lists to the help tiles and checks which tiles appear, what they show and what a
// press opens. SetSquares takes the list and the dashboard's role and fills the tiles, which the
// tests read back through Names or press directly. The launcher behind the opener is replaced by a
// recorder, so an accepted address ends up in opened and no real program starts.
const char* kList = R"({"squares":[
    {"icon":"Email","url":"mailto:help@northbridge.example","name":"Write to us"},
    {"icon":"star","url":"https://guide.example/start","name":"Getting started","role":"enduser"},
    {"icon":"USER","url":"https://guide.example/admin","name":"Managing trainees","role":"admin"},
    {"icon":"bullhorn","url":"https://news.example","name":"News","role":"Admin"}]})";

class HelpSquaresTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Returning true reports a successful launch to the opener.
        Opener::SetLauncher([this](const QString&, const QStringList& arguments) {
            opened << arguments.join(' ');
            return true;
        });
        squares = new HelpSquares(screen);
        squares->show();
    }
    void TearDown() override
    {
        // The launcher captures this fixture, so it is removed before the fixture goes away.
        Opener::SetLauncher({});
        UiFixture::TearDown();
    }
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < squares->tiles.Count(); ++i) names << squares->tiles.At(i)->text->Text();
        return names;
    }
    HelpSquares* squares = nullptr;
    QStringList opened;
};

TEST_F(HelpSquaresTest, EachDashboardShowsItsOwnRoleAndTheTilesWithoutOne)
{
    struct Case { QString role; QStringList names; };
    // Traced through kList: "Write to us" has no role and appears in both cases, each of the next
    // two matches one role, and "News" with "Admin" appears in neither.
    for (const Case& c : {Case{"enduser", {"Write to us", "Getting started"}}, Case{"admin", {"Write to us", "Managing trainees"}}}) {
        ASSERT_TRUE(squares->SetSquares(kList, c.role));
        EXPECT_EQ(Names(), c.names) << c.role.toStdString() << ": a role is compared exactly (\"Admin\" is no admin)";
    }
}

TEST_F(HelpSquaresTest, IconsAreChosenByLowerCasedName)
{
    struct Case { QString icon; QString sprite; };
    // "star" and the empty name have no sprite of their own and fall back to the book.
    for (const Case& c : {Case{"Email", squares->EmailSprite}, Case{"USER", squares->UserSprite}, Case{"bullhorn", squares->BullhornSprite},
                          Case{"book", squares->BookSprite}, Case{"star", squares->BookSprite}, Case{"", squares->BookSprite}})
        EXPECT_EQ(squares->GetIcon(c.icon), c.sprite) << c.icon.toStdString();
    ASSERT_TRUE(squares->SetSquares(kList, "enduser"));
    // The first tile is the mail entry; this checks that the chosen sprite really reaches the
    // widget.
    EXPECT_TRUE(squares->tiles.At(0)->icon->HasSprite());
}

TEST_F(HelpSquaresTest, ASecondListReplacesTheFirstAndABrokenOneChangesNothing)
{
    ASSERT_TRUE(squares->SetSquares(kList, "enduser"));
    // The list shrinks from two tiles to one, so a leftover second tile would show up in Names.
    ASSERT_TRUE(squares->SetSquares(R"({"squares":[{"icon":"book","url":"https://guide.example/faq","name":"FAQ"}]})", "enduser"));
    EXPECT_EQ(Names(), QStringList{"FAQ"});
    // This tile held the mail address before. Had its old action stayed attached, one press would
    // have recorded two addresses.
    squares->tiles.At(0)->button->onClick.Invoke();
    EXPECT_EQ(opened, QStringList{"https://guide.example/faq"}) << "a reused tile keeps only its new action";

    // Capturing starts after the valid lists, so the last line belongs to the broken one.
    LogCapture log;
    const QString broken = R"({"squares":[{"icon":"book",)";
    EXPECT_FALSE(squares->SetSquares(broken, "enduser"));
    EXPECT_EQ(Names(), QStringList{"FAQ"}) << "the page keeps what it showed";
    ASSERT_FALSE(log.Lines().isEmpty());
    EXPECT_TRUE(log.Lines().last().startsWith("Error parsing help squares: ")) << log.Lines().last().toStdString();
    EXPECT_TRUE(log.Lines().last().endsWith(" -- " + broken));
}

TEST_F(HelpSquaresTest, PressesOpenOnlyWebAndMailAddresses)
{
    // The first address has spaces around it and is expected to open trimmed. The last two still
    // get tiles, which is why four are counted, but pressing them records nothing.
    ASSERT_TRUE(squares->SetSquares(R"({"squares":[
        {"icon":"book","url":"  https://guide.example/start ","name":"Guide"},
        {"icon":"email","url":"mailto:help@northbridge.example","name":"Mail"},
        {"icon":"book","url":"file:notes.txt","name":"File"},
        {"icon":"book","url":"javascript:x","name":"Script"}]})", "enduser"));
    ASSERT_EQ(squares->tiles.Count(), 4);
    for (int i = 0; i < 4; ++i) squares->tiles.At(i)->button->onClick.Invoke();
    EXPECT_EQ(opened, (QStringList{"https://guide.example/start", "mailto:help@northbridge.example"}));
}

TEST_F(HelpSquaresTest, ANameIsShownAsWritten)
{
    ASSERT_TRUE(squares->SetSquares(R"({"squares":[{"icon":"book","url":"https://g.example","name":"<b>Bold</b>"}]})", "admin"));
    // With rich text off, the tags appear as plain characters and cannot style the label.
    EXPECT_FALSE(squares->tiles.At(0)->text->IsRichText());
}
}
