/*
 * Checks the texts a session point's tooltip shows and the colour stops of its dashed line. Point
 * builds a sample session, a test changes the fields it needs, and SessionTooltipText::Compose
 * turns the session into markup lines plus flags for the lines to show. Expectations compare
 * either the raw markup or, through Plain, the text left once the markup is gone. The locale is
 * passed in explicitly, so month names and decimal signs do not depend on the machine.
 */
#include "stats/session/PointTooltipSession.h"
#include "stats/session/SessionTooltipText.h"
#include "engine/widgets/RichText.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>


namespace {
const QLocale English(QLocale::English, QLocale::UnitedStates);

// The default score 2.346 must come out as 2.35 and the speed 1.2 as 1.20, which covers both
// rounding and padding to two decimals. The exercise title carries tags so that tests can tell
// outside text from the tooltip's own markup.
SessionPointData Point(const QString& date, const QString& offset, const QString& zone, float score = 2.346f,
                       float speed = 1.2f)
{
    return SessionPointData(0, "ses-1", 0, date, offset, zone, score, speed, 3, 6.5f, "Core <b>tracking</b>",
                            "Program A", "Phase 1", "2D", false, "", "FixedAdaptive", 16, false, false, false, false,
                            false);
}

QString Plain(const QString& markup) { return RichText::ToPlain(markup); }


TEST(SessionTooltipTextTest, TheSessionsOwnClockWhateverTheDevicesZone)
{
    // 23:45 plus 5:30 is 5:15 on the next day, so the date has to move to Jan 11 along with the
    // time.
    const SessionPointData p = Point("2025-01-10 23:45:00.000 +00:00", "+05:30", "IST");
    for (const char* zone : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        // Lives for one pass of the loop, so TZ is put back before the next zone is set.
        ScopedTimeZone local(zone);
        const SessionTooltipText t = SessionTooltipText::Compose(p, false, English);
        EXPECT_EQ(t.Date, "Date:  <b>Jan 11, 2025") << zone;
        EXPECT_EQ(t.Time, "Time:  <b>5:15 AM <noparse>IST</noparse>") << zone;
        EXPECT_EQ(t.Score, "Score:  <b>2.35") << zone;
        EXPECT_EQ(t.OrigScore, "Speed:  <b>1.20") << zone;
    }
}

TEST(SessionTooltipTextTest, OffsetsMoveTheClockAndAnUnreadableOneLeavesIt)
{
    struct Case {
        const char* name;
        QString offset, time;
    };
    // Only the offset moves the clock: 14:30 less five hours is 9:30 AM, and without a usable
    // offset 14:30 stays. The label after the time is the zone text, so it reads UTC even when the
    // clock has moved.
    const Case cases[] = {
        {"five hours back", "-05:00", "Time:  9:30 AM UTC"},
        {"an unreadable offset", "UTC", "Time:  2:30 PM UTC"},
        {"a blank offset", "", "Time:  2:30 PM UTC"},
    };
    for (const Case& c : cases) {
        const SessionTooltipText t = SessionTooltipText::Compose(Point("2024-03-05 14:30:00.000 +00:00", c.offset, "UTC"),
                                                                 false, English);
        EXPECT_EQ(Plain(t.Time), c.time) << c.name;
    }
}

TEST(SessionTooltipTextTest, CompactLinesShareTheDateAndBreakAfterCaptions)
{
    SessionPointData p = Point("2024-03-05 14:30:00.000 +00:00", "-05:00", "UTC");
    p.DualTask = "Count backwards";
    const SessionTooltipText t = SessionTooltipText::Compose(p, true, English);
    // The compact date line already contains the time, which is why the separate time line is
    // switched off below.
    EXPECT_EQ(Plain(t.Date), "Mar 05, 2024 \u2022 9:30 AM UTC");
    EXPECT_FALSE(t.showTime);
    EXPECT_EQ(Plain(t.ProgramPhase), "Phase\nPhase 1");
    EXPECT_EQ(Plain(t.RenderMode), "Render Mode\n2D");
    EXPECT_EQ(Plain(t.DualTask), "Dual Task\nCount backwards");
    EXPECT_TRUE(t.showDualTask);
    EXPECT_EQ(Plain(t.Score), "Score:  2.35") << "the numbers keep their colon";
}

TEST(SessionTooltipTextTest, StaminaOpenTrainingAndOutsideTexts)
{
    SessionPointData stamina = Point("2024-03-05 14:30:00.000 +00:00", "", "UTC", 1.25f);
    stamina.TrialMode = "FixedAdaptiveMini_STAMINA";
    stamina.IsOpenTraining = true;
    stamina.Program = "<b>Bold</b> program";
    const SessionTooltipText t = SessionTooltipText::Compose(stamina, false, English);
    EXPECT_TRUE(t.showStamina);
    EXPECT_EQ(t.StaminaRating, "Stamina Rating:  <b>20.00") << "1.25 x 16 trials";
    // Open training replaces the program's own name and hides the phase.
    EXPECT_EQ(t.Program, "Program:  <b>Open Training");
    EXPECT_FALSE(t.showPhase);
    EXPECT_FALSE(t.showDualTask) << "blank dual task";
    EXPECT_EQ(Plain(t.Exercise), "Exercise:  Core <b>tracking</b>") << "an outside title shows its tags";
    EXPECT_EQ(Plain(t.Seconds), "Seconds:  6.5");
    EXPECT_EQ(Plain(t.Targets), "Targets:  3");

    // The same point without open training and stamina mode gets its program name and phase back,
    // and the name's tags stay visible as plain characters.
    stamina.IsOpenTraining = false;
    stamina.TrialMode = "Adaptive";
    const SessionTooltipText u = SessionTooltipText::Compose(stamina, false, English);
    EXPECT_FALSE(u.showStamina);
    EXPECT_TRUE(u.showPhase);
    EXPECT_EQ(Plain(u.Program), "Program:  <b>Bold</b> program");
}

TEST(SessionTooltipTextTest, TheDashedLineFadesWithoutDividingByZero)
{
    // The middle stop equals 1 - 1.5 / 2 = 0.25; the line is opaque up to there and fades to clear
    // at the last stop.
    const QGradientStops normal = PointTooltipSession::GetDashedLineGradient(2, 1.5f);
    ASSERT_EQ(normal.size(), 3);
    EXPECT_DOUBLE_EQ(normal[1].first, 0.25);
    EXPECT_EQ(normal[0].second.alphaF(), 1);
    EXPECT_EQ(normal[1].second.alphaF(), 1);
    EXPECT_EQ(normal[2].second.alphaF(), 0);
    // A division by a zero score gives no finite position. NaN needs its own case because each
    // ordered comparison with it is false, so a check such as score <= 0 would let it through.
    for (float score : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const QGradientStops stops = PointTooltipSession::GetDashedLineGradient(score, 1.5f);
        for (const QGradientStop& s : stops) EXPECT_TRUE(std::isfinite(s.first)) << score;
        EXPECT_EQ(stops.front().first, 0);
        EXPECT_EQ(stops.back().second.alphaF(), 0);
    }
}
}
