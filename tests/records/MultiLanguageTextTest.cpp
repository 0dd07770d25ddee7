/*
 * Checks how the current language is chosen from a code, how a text in three languages picks its
 * wording, and how that text maps to JSON. The language is one static value shared by the tests,
 * so the fixture puts English back after each of them.
 */
#include "records/MultiLanguageText.h"

#include "records/AppLanguage.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
class MultiLanguageTextTest : public ::testing::Test {
protected:
    void TearDown() override { AppLanguage::Language = LanguageCode::EN; }
};

TEST_F(MultiLanguageTextTest, LanguageCodes)
{
    struct Row {
        const char* code;
        LanguageCode language;
    } rows[] = {
        {"fr", LanguageCode::FR}, {"FR", LanguageCode::FR}, {"ja", LanguageCode::JA}, {"Ja", LanguageCode::JA},
        {"en", LanguageCode::EN}, {"de", LanguageCode::EN}, {"", LanguageCode::EN},   {"fr-CA", LanguageCode::EN},
    };
    for (const Row& r : rows) {
        // Each row starts from a language other than the expected one, so it passes only if
        // SetLanguage really assigns. The "de" row starts from Japanese and must end in English;
        // the "ja" row starts from English.
        AppLanguage::Language = LanguageCode::JA;
        if (r.language == LanguageCode::JA) AppLanguage::Language = LanguageCode::EN;
        AppLanguage::SetLanguage(r.code);
        EXPECT_EQ(AppLanguage::Language, r.language) << r.code;
    }
}

TEST_F(MultiLanguageTextTest, CurrentLanguageWithEnglishFallBack)
{
    struct Row {
        LanguageCode language;
        MultiLanguageText text;
        const char* expected;
    } rows[] = {
        {LanguageCode::EN, {" Hello ", "Bonjour", "Konnichiwa"}, "Hello"},
        {LanguageCode::FR, {"Hello", " Bonjour\n", "Konnichiwa"}, "Bonjour"},
        {LanguageCode::JA, {"Hello", "Bonjour", "Konnichiwa"}, "Konnichiwa"},
        {LanguageCode::FR, {" Hello ", "   ", "x"}, "Hello"},          // blank French
        {LanguageCode::JA, {"Hello", "Bonjour", QString()}, "Hello"},  // missing Japanese
        {LanguageCode::FR, {QString(), QString(), QString()}, ""},
        {LanguageCode::EN, {QString(), "Bonjour", "x"}, ""},
    };
    for (const Row& r : rows) {
        AppLanguage::Language = r.language;
        const QString text = r.text.GetCurrentLangText();
        EXPECT_EQ(text, r.expected);
        // A null QString compares equal to "", so the comparison above can't rule out null; this
        // check does.
        EXPECT_FALSE(text.isNull());
    }
}

TEST_F(MultiLanguageTextTest, JsonKeys)
{
    const MultiLanguageText text("a", "b", "c");
    EXPECT_EQ(ToJsonText(text), R"({"en":"a","fr":"b","ja":"c"})");
    // The en key is missing and ja is null; neither fails the parse, and a missing language stays
    // a null text.
    const auto back = FromJsonText<MultiLanguageText>(std::string(R"({"fr":"b","ja":null})"));
    ASSERT_TRUE(back.Ok());
    EXPECT_TRUE(back->en.isNull());
    EXPECT_EQ(back->fr, "b");
}
}  // namespace
