#include "records/Json.h"

#include <gtest/gtest.h>

namespace {
struct Inner {
    QString Name;
    APP_FIELDS(Name)
};
struct Sample {
    QString sEmail;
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
    s.dWide = static_cast<double>(1.58f);
    EXPECT_EQ(ToJsonText(s),
              R"({"sEmail":"a@b.c","iCount":7,"fSpeed":1.58,"dWide":1.58,"bFlag":false,"aItems":[],"Nested":null})");
}

TEST(Json, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored)
{
    auto r = FromJsonText<Sample>(std::string(R"({"iCount":3,"zzz":[1,2],"Nested":{"Name":"x"}})"));
    ASSERT_TRUE(r.Ok()) << r.Error().toStdString();
    EXPECT_EQ(r->iCount, 3);
    EXPECT_TRUE(r->sEmail.isNull());
    ASSERT_TRUE(r->Nested.has_value());
    EXPECT_EQ(r->Nested->Name, "x");
}

TEST(Json, WrongTypesAndBadTextFailTheParse)
{
    struct Case {
        const char* text;
    };
    for (Case c :
         {Case{R"({"iCount":"3"})"}, Case{R"({"bFlag":1})"}, Case{R"({"aItems":{}})"}, Case{R"({"Nested":{"Name":5}})"},
          Case{R"({"iCount":1.5})"}, Case{"{\"iCount\":"}, Case{R"({"iCount":99999999999})"}, Case{"[]"}}) {
        auto r = FromJsonText<Sample>(std::string(c.text));
        EXPECT_FALSE(r.Ok()) << c.text;
        EXPECT_FALSE(r.Error().isEmpty()) << c.text;
    }
}
