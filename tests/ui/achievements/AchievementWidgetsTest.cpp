// The achievement tile and badge: the icon table's exact lookup, earned and near looks, the
// badge's hover swap, and a row of tiles shown from fewer achievements.
#include "tests/ui/UiFixture.h"
#include "ui/achievements/AchievementBox.h"
#include "ui/achievements/AchievementBoxSmall.h"
#include "ui/theme/HomeWidgetPalette.h"
#include "ui/visuals/UIGradient.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <QFile>

namespace {
// The tests call the widgets' own methods, such as PointerEntered, and read their members
// directly, so hover needs no real mouse event.
class AchievementWidgetsTest : public UiFixture {
protected:
    // The description is derived from the name, so "Ten sessions" becomes "Ten sessions
    // description". The two texts always differ, which lets a test tell from a label's text which
    // of them is being shown.
    static Achievement Make(const QString& name, const QString& icon, bool near)
    {
        Achievement a;
        a.Name = name;
        a.Description = name + " description";
        a.Icon = icon;
        a.IsNear = near;
        return a;
    }
    // isHidden reads the widget's own state and ignores its ancestors, so a part counts as shown
    // even while the window around it is not visible. A null pointer counts as not shown.
    static bool Shown(QWidget* w) { return w && !w->isHidden(); }
};

TEST_F(AchievementWidgetsTest, TheIconLookupIsExactAndFallsBackToTheFirstIcon)
{
    // Trophy is listed twice so that the lookup must settle on the first match, trophy.svg and not
    // second.svg. The folder is joined in front of the file name with a slash.
    const AchievementIcon table = AchievementIcon::FromJson(
        R"({"Data":[{"Name":"Star","Image":"star.svg"},{"Name":"Trophy","Image":"trophy.svg"},{"Name":"Trophy","Image":"second.svg"}]})",
        "/icons");
    // "trophy" differs from an entry by case alone and "" matches no entry, so both end at the
    // first one, star.svg.
    struct Case { QString icon, image; };
    for (const Case& c : {Case{"Trophy", "/icons/trophy.svg"}, Case{"trophy", "/icons/star.svg"},
                          Case{"", "/icons/star.svg"}, Case{"Star", "/icons/star.svg"}})
        EXPECT_EQ(table.ImageFor(c.icon), c.image) << c.icon.toStdString();
    EXPECT_EQ(AchievementIcon{}.ImageFor("Trophy"), "") << "an empty table has no picture";
    // Text that does not parse gives an empty table, which a caller can go on using; its lookups
    // then return an empty path.
    EXPECT_EQ(AchievementIcon::FromJson("not json", "/icons").Data.size(), 0u);

    const AchievementIcon& packaged = AchievementIcon::Packaged();
    // A fatal check, because front() below needs an entry. With a single entry, a real match and
    // the fallback would also give the same image and prove nothing.
    ASSERT_GE(packaged.Data.size(), 2u);
    EXPECT_NE(packaged.ImageFor("Trophy"), packaged.Data.front().Image);
    EXPECT_EQ(packaged.ImageFor("trophy"), packaged.Data.front().Image);
    EXPECT_TRUE(QFile::exists(packaged.ImageFor("Trophy")));
}

TEST_F(AchievementWidgetsTest, FourTilesAndTwoAchievementsLeaveTwoEmptyTiles)
{
    std::vector<AchievementBox*> tiles;
    for (int i = 0; i < 4; ++i) tiles.push_back(new AchievementBox(screen));
    const std::vector<Achievement> earned{Make("First steps", "Trophy", false), Make("On fire", "Flame", false)};
    // The caller pairs tiles with achievements: tiles 0 and 1 are filled, tiles 2 and 3 have no
    // achievement and are told to hide.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (i < earned.size()) tiles[i]->Show(earned[i]);
        else tiles[i]->Hide();
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(tiles[i]->_title->Text(), earned[i].Name);
        EXPECT_EQ(tiles[i]->_description->Text(), earned[i].Description);
        EXPECT_TRUE(Shown(tiles[i]->_title) && Shown(tiles[i]->_description) && Shown(tiles[i]->_iconContainer));
        EXPECT_EQ(tiles[i]->_background->Color(), HomeWidgetPalette::AchievementActive());
    }
    EXPECT_EQ(tiles[0]->ShownImage(), AchievementIcon::Packaged().ImageFor("Trophy"));
    // Hiding a tile takes away its title, description and icon but keeps the background, in
    // another colour, so the row keeps its four places.
    for (int i = 2; i < 4; ++i) {
        EXPECT_FALSE(Shown(tiles[i]->_title) || Shown(tiles[i]->_description) || Shown(tiles[i]->_iconContainer));
        EXPECT_EQ(tiles[i]->_background->Color(), HomeWidgetPalette::AchievementDisabled()) << "the lighter background";
    }
    // A tile shown again after its empty state is whole again.
    tiles[3]->Show(earned[1]);
    EXPECT_TRUE(Shown(tiles[3]->_title));
    EXPECT_EQ(tiles[3]->_background->Color(), HomeWidgetPalette::AchievementActive());
}

TEST_F(AchievementWidgetsTest, ANearBadgeShowsItsDescriptionTurnedAndIgnoresThePointer)
{
    auto* badge = new AchievementBoxSmall(screen);
    badge->Show(Make("Ten sessions", "Trophy", true));
    EXPECT_EQ(badge->_label->Text(), "Ten sessions description");
    EXPECT_TRUE(Shown(badge->_nearIcon));
    EXPECT_FALSE(Shown(badge->_icon));
    EXPECT_FLOAT_EQ(badge->_backgroundGradient->Angle, 180);
    badge->PointerEntered();
    EXPECT_EQ(badge->_label->Text(), "Ten sessions description");
    EXPECT_EQ(badge->_backgroundGradient->Color1, HomeWidgetPalette::BadgeDefault()) << "no hover on a near badge";
}

TEST_F(AchievementWidgetsTest, AnEarnedBadgeSwapsLabelAndColourWhileHovered)
{
    auto* badge = new AchievementBoxSmall(screen);
    // The near look comes first so that the second Show has something to undo: the gradient's
    // angle, the near icon and the description in the label.
    badge->Show(Make("Ten sessions", "Medal", true));
    badge->Show(Make("Five sessions", "Medal", false));
    EXPECT_EQ(badge->_label->Text(), "Five sessions");
    EXPECT_FALSE(Shown(badge->_nearIcon));
    EXPECT_TRUE(Shown(badge->_icon));
    EXPECT_FLOAT_EQ(badge->_backgroundGradient->Angle, 0) << "turned back from the near look";
    EXPECT_EQ(badge->ShownImage(), AchievementIcon::Packaged().ImageFor("Medal"));

    badge->PointerEntered();
    EXPECT_EQ(badge->_label->Text(), "Five sessions description");
    EXPECT_EQ(badge->_backgroundGradient->Color1, HomeWidgetPalette::BadgeHover());
    // Leaving has to restore both the name and the default colour, as entering changed both.
    badge->PointerLeft();
    EXPECT_EQ(badge->_label->Text(), "Five sessions");
    EXPECT_EQ(badge->_backgroundGradient->Color1, HomeWidgetPalette::BadgeDefault());

    // Here the badge itself is hidden, unlike the tile, which stays as an empty background.
    badge->Hide();
    EXPECT_FALSE(Shown(badge));
}
}
