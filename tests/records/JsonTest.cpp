/*
 * Covers the basic contract of the JSON mapping with a small record that has one field of each
 * common kind. It shows what is written and in which order, what a missing or unknown key does,
 * and which values are refused. A failed read has to carry an error text as well.
 */
#include "records/Json.h"

#include <gtest/gtest.h>

namespace {
struct Inner {
    QString Name;
    APP_FIELDS(Name)
};
struct Sample {
    QString sEmail;
    // The default is not 0, so a field left alone can be told from one that was read as zero.
    int iCount = 7;
    float fSpeed = 0;
    double dWide = 0;
    bool bFlag = false;
    std::vector<int> aItems;
    std::optional<Inner> Nested;
    APP_FIELDS(sEmail, iCount, fSpeed, dWide, bFlag, aItems, Nested)
};
}

TEST(Json, WritesEveryFieldInDeclarationOrderWithWireNumbers)
{
    Sample s;
    s.sEmail = "a@b.c";
    s.fSpeed = 1.58f;
    // Widened, the float is about 1.58000004; the expected text still says 1.58.
    s.dWide = static_cast<double>(1.58f);
    EXPECT_EQ(ToJsonText(s),
              R"({"sEmail":"a@b.c","iCount":7,"fSpeed":1.58,"dWide":1.58,"bFlag":false,"aItems":[],"Nested":null})");
}

TEST(Json, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored)
{
    auto r = FromJsonText<Sample>(std::string(R"({"iCount":3,"zzz":[1,2],"Nested":{"Name":"x"}})"));
    ASSERT_TRUE(r.Ok()) << r.Error().toStdString();
    EXPECT_EQ(r->iCount, 3);
    // The key is missing, so the text stays null, as in a fresh record.
    EXPECT_TRUE(r->sEmail.isNull());
    ASSERT_TRUE(r->Nested.has_value());
    EXPECT_EQ(r->Nested->Name, "x");
}

TEST(Json, WrongTypesAndBadTextFailTheParse)
{
    struct Case {
        const char* text;
    };
    // The rows mix wrong types, a fraction and a number too large for an int, a text cut short,
    // and an array in place of the record.
    for (Case c :
         {Case{R"({"iCount":"3"})"}, Case{R"({"bFlag":1})"}, Case{R"({"aItems":{}})"}, Case{R"({"Nested":{"Name":5}})"},
          Case{R"({"iCount":1.5})"}, Case{"{\"iCount\":"}, Case{R"({"iCount":99999999999})"}, Case{"[]"}}) {
        auto r = FromJsonText<Sample>(std::string(c.text));
        EXPECT_FALSE(r.Ok()) << c.text;
        EXPECT_FALSE(r.Error().isEmpty()) << c.text;
    }
}

// A whole-number field takes a whole float ("3.0") and refuses one beyond its range, from the
// text and from a document alike (no conversion of an out-of-range value to an integer).
TEST(Json, WholeNumbersWrittenAsFloatsAreCheckedAgainstTheirRange)
{
    struct Case {
        const char* text;
        bool ok;
        int count;
    };
    // 2147483647 is the largest int, so one more must fail. 9.3e18 is beyond 64 bits as well, so a
    // range check made after a conversion to a 64-bit integer would come too late.
    for (Case c : {Case{R"({"iCount":3.0})", true, 3}, Case{R"({"iCount":-2e0})", true, -2},
                   Case{R"({"iCount":2147483647.0})", true, 2147483647}, Case{R"({"iCount":2147483648.0})", false, 0},
                   Case{R"({"iCount":1e30})", false, 0}, Case{R"({"iCount":-1e300})", false, 0},
                   Case{R"({"iCount":9.3e18})", false, 0}}) {
        auto fromText = FromJsonText<Sample>(std::string(c.text));
        auto fromTree = FromJsonValue<Sample>(JsonIn::parse(c.text));
        EXPECT_EQ(fromText.Ok(), c.ok) << c.text;
        EXPECT_EQ(fromTree.Ok(), c.ok) << c.text;
        if (c.ok && fromText.Ok() && fromTree.Ok()) {
            EXPECT_EQ(fromText->iCount, c.count) << c.text;
            EXPECT_EQ(fromTree->iCount, c.count) << c.text;
        }
    }
}
