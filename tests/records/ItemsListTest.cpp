/*
 * Checks the small text form that lists are stored in, an object with one Items array: a round
 * trip for pauses, then a table of texts that are read or refused.
 */
#include "records/ItemsList.h"
#include "records/PauseData.h"
#include "records/UserInputData.h"

#include <gtest/gtest.h>

TEST(ItemsList, PausesRoundTripThroughTheirText)
{
    const std::vector<PauseData> pauses{{12.5f, 20.25f}, {30, 0}};
    auto back = FromItemsText<PauseData>(ToItemsText(pauses));
    ASSERT_TRUE(back.Ok()) << back.Error().toStdString();
    ASSERT_EQ(back->size(), 2u);
    EXPECT_FLOAT_EQ(back.Value()[0].fResumeTime, 20.25f);
    EXPECT_FLOAT_EQ(back.Value()[1].fResumeTime, 0);  // still paused
}

TEST(ItemsList, ReadingToleratesAMissingMemberAndRejectsOtherShapes)
{
    struct Case {
        const char* text;
        bool ok;
        size_t count;
    };
    // An object without Items counts as an empty list, but a bare array, an Items that is no array
    // and an empty text are errors. One item with "2" where a number belongs fails the whole list.
    for (Case c : {Case{R"({})", true, 0}, Case{R"({"Items":[{"sTargetId":2,"sInputType":"keyboard"}]})", true, 1},
                   Case{R"([{"sTargetId":2}])", false, 0}, Case{R"({"Items":{}})", false, 0}, Case{"", false, 0},
                   Case{R"({"Items":[{"sTargetId":"2"}]})", false, 0}}) {
        auto r = FromItemsText<UserInputData>(QString::fromUtf8(c.text));
        EXPECT_EQ(r.Ok(), c.ok) << c.text;
        if (r.Ok()) {
            EXPECT_EQ(r->size(), c.count) << c.text;
        }
    }
}
