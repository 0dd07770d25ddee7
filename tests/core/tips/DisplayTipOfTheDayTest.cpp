// The tip label's text: a heading and a blank line before the tip, nothing for no tip.
#include "core/tips/DisplayTipOfTheDay.h"

#include <gtest/gtest.h>

TEST(DisplayTipOfTheDayTest, TheTipFollowsItsHeadingAndABlankTipIsEmpty)
{
    auto tip = [](const QString& en, const QString& fr) {
        ExerciseTip t;
        t.Description = MultiLanguageText{};
        t.Description->en = en;
        t.Description->fr = fr;
        return std::optional<ExerciseTip>(t);
    };
    EXPECT_EQ(DisplayTipOfTheDay::Text(tip("  Breathe out.  ", "")), "<b>Tip of the Day</b>\n\nBreathe out.");
    EXPECT_EQ(DisplayTipOfTheDay::Text(tip("   ", "  ")), "");
    EXPECT_EQ(DisplayTipOfTheDay::Text(std::nullopt), "");
    ExerciseTip none;
    EXPECT_EQ(DisplayTipOfTheDay::Text(none), "") << "a tip without a description";
}
