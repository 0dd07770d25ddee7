/*
 * Checks the text and date rules of the session statistics on plain records, with no card, store
 * or window. Results() and Point() build input for the functions that turn answers, session ids
 * and trial modes into texts and matches, while dates and offsets are read straight from strings.
 * Tables of cases carry most of the rules. The state shared between tests is the app's language,
 * which the fixture sets back to English after each test.
 */
#include "records/AppLanguage.h"
#include "stats/session/EadAnswerText.h"
#include "stats/session/SessionExerciseName.h"
#include "stats/session/SessionPointData.h"
#include "stats/session/StatsDate.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
MultiLanguageText Ml(const QString& en, const QString& fr = {}) { return MultiLanguageText(en, fr, {}); }

// Sequence counts from 1, while answers hold an index from 0, so answer "0" means the option with
// Sequence 1.
AnswerItem Option(int sequence, const QString& en, const QString& fr = {})
{
    AnswerItem item;
    item.Sequence = sequence;
    item.Text = Ml(en, fr);
    return item;
}

// The select and list questions take an index into Items, the number question holds the value
// itself. A blank short title and an Instance with blanks around it are there for the tests of
// those cases.
AllEadResult Results()
{
    EADResultQuestion sleep;
    sleep.Instance = "q-sleep";
    sleep.Type = "select";
    sleep.TitleShort = Ml("Sleep", "Sommeil");
    sleep.Items = {Option(1, "Poor", "Mauvais"), Option(2, "Good", "Bon")};
    EADResultQuestion mood;
    mood.Instance = "q-mood";
    mood.Type = "list";
    mood.TitleShort = Ml("  ");
    mood.Items = {Option(1, "Low"), Option(2, "Even"), Option(3, "High")};
    EADResultQuestion hours;
    hours.Instance = "q-hours";
    hours.Type = "number";
    hours.TitleShort = Ml("Hours");
    AllEadResult r;
    r.Questions = {sleep, mood, hours};
    EADResultSession s;
    s.Instance = "ses-7";
    s.Questions = {{"q-sleep", "0"}};
    EADResultSession padded;
    padded.Instance = " ses-8 ";
    r.Sessions = {s, padded};
    return r;
}

class SessionRecordsTest : public ::testing::Test {
protected:
    // The language is global, so a test that switches to French would otherwise change the texts
    // of later tests.
    void TearDown() override { AppLanguage::Language = LanguageCode::EN; }
};

TEST_F(SessionRecordsTest, AnswerTextsFollowTheQuestionsType)
{
    const AllEadResult r = Results();
    struct Case {
        const char* name;
        QString question, answer, shown;
    };
    // An index is matched by Sequence, one higher: "2" looks for 3 and finds "High". "5" looks for
    // 6, which mood lacks, so the answer itself is shown.
    const Case cases[] = {
        {"select index 0 names the option of Sequence 1", "q-sleep", "0", "Poor"},
        {"list index 2 names the option of Sequence 3", "q-mood", "2", "High"},
        {"list index without such an option shows the index", "q-mood", "5", "5"},
        {"an index that is not a number shows as written", "q-mood", "abc", "abc"},
        {"a number question shows its answer", "q-hours", "3.5", "3.5"},
        {"an unknown question shows its answer", "q-none", "1", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EadAnswerText::AnswerText(&r, EADResultQuestionItem{c.question, c.answer}), c.shown) << c.name;
    AppLanguage::Language = LanguageCode::FR;
    EXPECT_EQ(EadAnswerText::AnswerText(&r, EADResultQuestionItem{"q-sleep", "1"}), "Bon");
    EXPECT_EQ(EadAnswerText::ShortTitle(r.Questions[0]), "Sommeil");
    EXPECT_EQ(EadAnswerText::ShortTitle(r.Questions[1]), "") << "blank short titles are left out";
}

TEST_F(SessionRecordsTest, SessionsMatchByTheirTrimmedIdAndTheResultsInstanceAsReceived)
{
    const AllEadResult r = Results();
    // The id passed in is trimmed, the stored Instance is not: "ses-7  " becomes "ses-7" and
    // matches, while "ses-8" differs from " ses-8 ".
    EXPECT_NE(EadAnswerText::FindSession(&r, "ses-7  "), nullptr) << "trailing blanks of the session id";
    EXPECT_EQ(EadAnswerText::FindSession(&r, "ses-8"), nullptr) << "an Instance with blanks does not match";
    EXPECT_EQ(EadAnswerText::FindSession(&r, "SES-7"), nullptr) << "ids are exact";
    EXPECT_EQ(EadAnswerText::FindSession(nullptr, "ses-7"), nullptr);
    // A reply that is present but has no Data, unlike the missing reply below; both give null.
    const std::optional<AllEadResultData> missingData = AllEadResultData{};
    EXPECT_EQ(EadAnswerText::Results(missingData), nullptr) << "a reply without Data is empty";
    EXPECT_EQ(EadAnswerText::Results(std::nullopt), nullptr);
}

// Sets what an exercise name is made from. The flags start false, and tests raise the ones they
// need.
SessionPointData Point(const QString& trialMode, float targets, float seconds, const QString& exercise = "Custom X")
{
    return SessionPointData(0, "s", 0, "", "", "", 0, 0, targets, seconds, exercise, "", "", "", false, "",
                            trialMode, 0, false, false, false, false, false);
}

TEST_F(SessionRecordsTest, ExerciseNamesTakeTheFirstRuleThatHolds)
{
    // 6.9 seconds shows as 6S: the name cuts seconds off and does not round them.
    SessionPointData optic = Point("FixedAdaptive", 3, 6.9f);
    optic.OpticFlow = true;
    SessionPointData both = Point("CoreOverload", 4, 8);
    both.Selective = both.Distribute = true;
    SessionPointData dynamicOverload = Point("CoreOverload", 4, 8);
    dynamicOverload.Dynamic = true;
    SessionPointData sustain = Point("FixedAdaptiveMini", 4, 8);
    sustain.SustainTrial = true;
    struct Case {
        const char* name;
        SessionPointData point;
        QString shown;
    };
    // Several points satisfy two rules at once, and the name shows which one wins. The lower-case
    // "fixedadaptivemini" shows that letter case does not matter, and that the short mode is not
    // taken for core, whose mode name it begins with.
    const Case cases[] = {
        {"optic flow before its trial mode", optic, "Optic Flow 3T 6S"},
        {"distribute before selective", both, "Distribute 4T 8S"},
        {"dynamic before overload", dynamicOverload, "Dynamic 4T 8S"},
        {"overload by its trial mode", Point("CoreOverload", 4, 8), "Overload 4T 8S"},
        {"the short mode with a core-plus trial", sustain, "Sustain 4T 8S"},
        {"the short mode without one, never core", Point("fixedadaptivemini", 4, 8), "Stamina 4T 8S"},
        {"core", Point("FixedAdaptive", 4, 8.5f), "Core 4T 8S"},
        {"no trial mode: the mode's own title", Point("", 5, 10), "Custom X 5T 10S"},
    };
    for (const Case& c : cases) EXPECT_EQ(SessionExerciseName(c.point), c.shown) << c.name;
}

TEST_F(SessionRecordsTest, PointsTakeTheirParametersInOrderWithTargetsTruncated)
{
    // The constructor takes its arguments by position, so the two scores differ and the flags
    // alternate: a swap of neighbouring flags would fail a check.
    const SessionPointData p(3, "ses-3", 2, "2025-01-10 23:45:00.000 +00:00", "+05:30", "IST", 2.5f, 1.2f, 3.9f, 6.5f,
                             "Core tracking", "Program A", "Phase 1", "2D", true, "Count", "FixedAdaptive", 16, true,
                             false, true, false, true);
    EXPECT_EQ(p.Index, 3);
    EXPECT_EQ(p.SessionID, "ses-3");
    EXPECT_EQ(p.SessionNumber, 2);
    EXPECT_EQ(p.Date, QDateTime(QDate(2025, 1, 10), QTime(23, 45), Qt::UTC));
    EXPECT_EQ(p.UTCOffset, "+05:30");
    EXPECT_EQ(p.TimeZone, "IST");
    EXPECT_FLOAT_EQ(p.Score, 2.5f);
    EXPECT_FLOAT_EQ(p.OrigScore, 1.2f);
    EXPECT_EQ(p.Targets, 3);
    EXPECT_EQ(p.Exercise, "Core tracking");
    EXPECT_EQ(p.Program, "Program A");
    EXPECT_EQ(p.ProgramPhase, "Phase 1");
    EXPECT_EQ(p.RenderMode, "2D");
    EXPECT_TRUE(p.IsOpenTraining);
    EXPECT_EQ(p.DualTask, "Count");
    EXPECT_EQ(p.TrialCount, 16);
    EXPECT_TRUE(p.Dynamic);
    EXPECT_FALSE(p.OpticFlow);
    EXPECT_TRUE(p.Selective);
    EXPECT_FALSE(p.Distribute);
    EXPECT_TRUE(p.SustainTrial);
    // Cutting toward zero gives -2, where rounding down would give -3.
    EXPECT_EQ(Point("", -2.5f, 0).Targets, -2) << "toward zero";
}

TEST_F(SessionRecordsTest, OneDateRuleForTheStatisticsViews)
{
    struct Case {
        const char* name;
        QString text;
        QDateTime utc;
    };
    // Times are turned into universal time: 23:45 at +05:30 is 18:15, and 10:00 at -05:00 is
    // 15:00.
    const Case cases[] = {
        {"an offset keeps the instant", "2025-01-10 23:45:00.000 +05:30", QDateTime(QDate(2025, 1, 10), QTime(18, 15), Qt::UTC)},
        {"a negative offset", "2025-01-10T10:00:00-05:00", QDateTime(QDate(2025, 1, 10), QTime(15, 0), Qt::UTC)},
        {"no offset is universal time", "2025-12-10T09:30:00", QDateTime(QDate(2025, 12, 10), QTime(9, 30), Qt::UTC)},
        {"unreadable is the minimum date", "not a date", StatsDate::Minimum()},
        {"empty is the minimum date", "", StatsDate::Minimum()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatsDate::Read(c.text), c.utc) << c.name;
        // QDateTime compares instants, so an equal value could still be in local time; the kind of
        // time is checked on its own.
        EXPECT_EQ(StatsDate::Read(c.text).timeSpec(), Qt::UTC) << c.name;
    }
    EXPECT_TRUE(StatsDate::IsMinimum(StatsDate::Read("??")));
}

TEST_F(SessionRecordsTest, OffsetsReadAsTimeSpans)
{
    struct Case {
        QString text;
        std::optional<qint64> seconds;
    };
    // The result is in seconds: "+05:30" is 5 * 3600 + 30 * 60 = 19800. A bare number counts days,
    // 2 * 86400 = 172800, and "1.02:00:00" is a day and two hours, 93600. Unreadable text, such as
    // "25:00" with its hour past 23, gives an empty result and not 0.
    const Case cases[] = {
        {"+05:30", 19800}, {"-05:00", -18000}, {"05:30", 19800}, {" +00:00 ", 0}, {"1.02:00:00", 93600},
        {"2", 172800},     {"UTC", std::nullopt}, {"", std::nullopt}, {"25:00", std::nullopt}, {"+5:3x", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(StatsDate::ReadSpan(c.text), c.seconds) << c.text.toStdString();
}
}
