/*
 * A list is written as the "Items" array of a wrapping object, and reading it back gives an
 * optional that is empty when no usable list is found.
 */
#include "core/JsonHelper.h"

#include <gtest/gtest.h>

namespace {
struct Pause {
    int start = 0;
    float duration = 0;
    // The expected text lists the keys in this same order.
    APP_FIELDS(start, duration)
    bool operator==(const Pause&) const = default;
};

TEST(JsonHelperTest, ListTravelsUnderItems)
{
    const std::vector<Pause> pauses = {{1, 2.5f}, {7, 0.25f}};
    const QString text = JsonHelper::ToJson(pauses);
    EXPECT_EQ(text.toStdString(), R"({"Items":[{"start":1,"duration":2.5},{"start":7,"duration":0.25}]})");
    const auto back = JsonHelper::FromJson<Pause>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, pauses);
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}).toStdString(), R"({"Items":[]})");
}

TEST(JsonHelperTest, NoListWhenItemsAbsentOrTextBroken)
{
    // In the last text a single field of the wrong type makes the whole list fail, not just its
    // element.
    for (const char* text : {"{}", R"({"Items":null})", "[1,2]", "not json", "", R"({"Items":[{"start":"x"}]})"})
        EXPECT_FALSE(JsonHelper::FromJson<Pause>(text).has_value()) << text;
    // An empty array is still a list, so the optional has a value; the extra key is ignored.
    const auto empty = JsonHelper::FromJson<int>(R"({"Items":[], "Other": 1})");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}
}  // namespace
