/*
 * Checks how a session row turns its date text into a local time and how a row passes through
 * JSON. The date tests set dDateRun through WithDate and read DateRunLocal, which parses at the
 * first read and keeps the result. One test swaps in a counting parser, a setting shared by the
 * whole class, so it has to be taken out again before the test ends. The last test reads a service
 * row and writes it back.
 */
#include "records/Json.h"
#include "records/SessionData.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {
QDateTime Utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

SessionData WithDate(const QString& text)
{
    SessionData s;
    s.dDateRun = text;
    return s;
}

int g_parseCalls = 0;
std::optional<QDateTime> CountingParser(const QString&)
{
    ++g_parseCalls;
    return std::nullopt;
}
}  // namespace

TEST(SessionData, DateRunLocalReadsTheServiceTextAsTheSameInstantInLocalTime)
{
    struct Case {
        const char* text;
        QDateTime instant;
    };
    // The offset is subtracted to reach UTC: 14:07:09 at +01:00 is 13:07:09, and at -05:30 it is
    // 19:37:09. The last text also has outer blanks, an offset without a colon and the fraction
    // .5, which means 500 ms.
    for (const Case& c : {Case{"2024-03-05 14:07:09.042 +01:00", Utc(2024, 3, 5, 13, 7, 9, 42)},
                          Case{"2024-03-05 14:07:09.000 -05:30", Utc(2024, 3, 5, 19, 37, 9)},
                          Case{"2024-03-05T14:07:09Z", Utc(2024, 3, 5, 14, 7, 9)},
                          Case{"03/05/2024 2:07:09 PM +00:00", Utc(2024, 3, 5, 14, 7, 9)},
                          Case{"  2024-03-05 14:07:09.5+0100 ", Utc(2024, 3, 5, 13, 7, 9, 500)}}) {
        const QDateTime local = WithDate(c.text).DateRunLocal();
        EXPECT_EQ(local.timeSpec(), Qt::LocalTime) << c.text;
        EXPECT_EQ(local.toUTC(), c.instant) << c.text;
    }
}

TEST(SessionData, DateRunLocalKeepsTheClockTimeOfATextWithoutOffset)
{
    EXPECT_EQ(WithDate("2024-03-05 14:07:09").DateRunLocal(),
              QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime));
    EXPECT_EQ(WithDate("2024-03-05").DateRunLocal(), QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime));
}

TEST(SessionData, UnreadableDatesGiveTheMinimumDate)
{
    // Month 13, hour 25 and the one-digit offset +5 are refused outright; nothing rolls over into
    // the next year or day.
    for (const char* text : {"", "   ", "yesterday", "2024-13-40 10:00:00", "2024-03-05 25:00:00",
                             "2024-03-05 10:00:00 +5", "13/13/2024"}) {
        const QDateTime d = WithDate(text).DateRunLocal();
        EXPECT_EQ(d.date(), QDate(1, 1, 1)) << text;
        EXPECT_EQ(d.time(), QTime(0, 0)) << text;
    }
}

TEST(SessionData, DateRunLocalParsesOnlyOnTheFirstRead)
{
    g_parseCalls = 0;
    SessionData::SetDateParser(&CountingParser);
    SessionData s = WithDate("nonsense");
    EXPECT_EQ(s.DateRunLocal(), SessionData::MinimumDate());
    EXPECT_EQ(s.DateRunLocal(), SessionData::MinimumDate());
    s.dDateRun = "2024-03-05 14:07:09.042 +01:00";  // the cache stays as first read
    // CountingParser would refuse the new text too, so it is the count of 1 below that proves no
    // second parse.
    EXPECT_EQ(s.DateRunLocal(), SessionData::MinimumDate());
    SessionData::SetDateParser(nullptr);
    EXPECT_EQ(g_parseCalls, 1);
}

TEST(SessionData, ReadsAServiceRowWithNullTextsAsEmptyTexts)
{
    auto r = FromJsonText<SessionData>(
        std::string(R"({"SessionNumber":12,"SessionID":"s","fNormAt4":0.75,"sComment":null,"fDifficultySpeed":1.58,)"
                    R"("bIsSuccess":true,"unknown":1})"));
    ASSERT_TRUE(r.Ok()) << r.Error().toStdString();
    EXPECT_EQ(r->SessionNumber, 12);
    EXPECT_FLOAT_EQ(r->fNormAt4, 0.75f);
    EXPECT_EQ(r->sComment, QString(""));
    // A null QString compares equal to an empty one, so the line above cannot tell them apart.
    EXPECT_FALSE(r->sComment.isNull());
    const Json j = ToJsonValue(r.Value());
    EXPECT_EQ(j.begin().key(), "SessionNumber");
    EXPECT_EQ(j.size(), 37u);
    // The float 1.58f widened to double would print as 1.5800000429153442.
    EXPECT_EQ(j["fDifficultySpeed"].dump(), "1.58");
}
