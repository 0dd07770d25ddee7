// The text reader against the document reader on the texts where a quick byte-by-byte reading
// is easiest to get wrong: blanks, escapes, text beyond ASCII, number forms, odd keys, deep
// nesting. Where the document reader takes a text, the text reader gives the same record; broken
// text fails both.
#include "records/Json.h"

#include <gtest/gtest.h>

#include <map>
#include <cmath>
#include <random>

namespace {
struct Inner {
    QString Name;
    std::vector<int> Marks;
    APP_FIELDS(Name, Marks)
};
// One field for each kind of value the readers handle, including a second text type, a wide
// integer, a map with text keys and a field that holds JSON as it is. Defaults such as iCount = 7
// show whether a key was really read.
struct Sample {
    QString sName;
    std::string sCode;
    int iCount = 7;
    long long lWide = 0;
    float fSpeed = 0;
    double dValue = 0;
    bool bFlag = false;
    std::vector<Inner> aItems;
    std::optional<Inner> Nested;
    std::map<QString, int> Tally;
    Json Extra;
    APP_FIELDS(sName, sCode, iCount, lWide, fSpeed, dValue, bFlag, aItems, Nested, Tally, Extra)
};

// The reference for the tests below. Bad syntax fails at the parse; a wrong type fails later, in
// the mapping, with that step's own error.
Result<Sample> ThroughDocument(const std::string& text)
{
    const JsonIn j = JsonIn::parse(text, nullptr, false);
    if (j.is_discarded()) return Result<Sample>::Fail("malformed JSON");
    return FromJsonValue<Sample>(j);
}

// Nest(2) gives [[1]].
std::string Nest(int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }
}

TEST(JsonTextEdges, ValidTextsReadAsTheDocumentReaderReadsThem)
{
    const std::string cases[] = {
        " \n\t{ \"sName\" : \"a\" ,\r\n \"iCount\" : 3 , \"aItems\" : [ { \"Name\" : \"x\" , \"Marks\" : [ 1 , 2 ] } ] }  \n",
        R"({"sName":"q\"b\\c\/d\b\f\n\r\t e","sCode":"\u00e9\u4e2d\u0041\u0000z"})",
        R"({"sName":"\ud83d\ude00 smile","sCode":"\uD834\uDD1E"})",
        "{\"sName\":\"\xc3\xa9t\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80\",\"sCode\":\"\xc3\xa9\"}",
        R"({"sName":"a long text that runs past one block of sixteen bytes \"quoted\" and on and on"})",
        R"({"iCount":1e2,"lWide":123456789012345678,"fSpeed":2.5e-3,"dValue":1.7976931348623157e308})",
        R"({"iCount":-0,"lWide":-9223372036854775807,"fSpeed":-0.0,"dValue":5e-324})",
        R"({"iCount":3.0,"lWide":1234567890123456789,"dValue":0.30000000000000004})",
        R"({"iCount":-2E+0,"lWide":12345678901234567.0,"dValue":1.2345678901234567e-7})",
        R"({"dValue":123456789012345678901234567890,"fSpeed":1E-2})",
        R"({"dValue":0.000000000000000000000000000001,"fSpeed":100000000000000000000000})",
        R"({"bFlag":true,"iCount":4,"sName":"order does not matter","bFlag":false})",
        R"({"zzz":{"a":[1,{"b":null}],"c":"\u1234","d":[true,false,-1.5e3]},"iCount":9,"yyy":[]})",
        R"({"i\u0043ount":5,"s\u004eame":"escaped keys"})",
        R"({"sName":null,"sCode":null,"iCount":null,"lWide":null,"fSpeed":null,"dValue":null,"bFlag":null,)"
        R"("aItems":null,"Nested":null,"Tally":null,"Extra":null})",
        R"({"aItems":[],"Nested":{},"Tally":{},"Extra":{}})",
        R"({"Nested":{"Name":"n","Marks":[3,4,5],"other":1},"Tally":{"a":1,"\u00e9":2,"":3}})",
        R"({"Extra":{"deep":[1,"two",{"three":3.5}]},"sName":"after"})",
        R"({"Extra":"text","sName":""})",
        R"({"Extra":12.5e1 , "sName":"x"})",
        "{\"zzz\":" + Nest(300) + ",\"iCount\":1}",
        "{\"Extra\":" + Nest(300) + ",\"iCount\":2}",
        "null",
        "{}",
    };
    for (const std::string& text : cases) {
        // The reference is asserted first: a row that it refused would leave nothing to compare
        // with.
        const Result<Sample> document = ThroughDocument(text);
        ASSERT_TRUE(document.Ok()) << text;
        const Result<Sample> direct = FromJsonText<Sample>(text);
        ASSERT_TRUE(direct.Ok()) << text << ": " << direct.Error().toStdString();
        EXPECT_EQ(ToJsonText(direct.Value()), ToJsonText(document.Value())) << text;
    }
}

TEST(JsonTextEdges, EmptyTextsAreEmptyAndNotNull)
{
    const Result<Sample> r = FromJsonText<Sample>(std::string(R"({"sName":"","Nested":{"Name":""}})"));
    ASSERT_TRUE(r.Ok());
    EXPECT_TRUE(r->sName.isEmpty());
    // A null text would be written back as null and an empty one as "", so mixing them up would
    // change the record on its next write.
    EXPECT_FALSE(r->sName.isNull());
    EXPECT_FALSE(r->Nested->Name.isNull());
}

TEST(JsonTextEdges, BrokenTextAndWrongTypesFailWithTheirReason)
{
    struct Case {
        std::string text;
        const char* error;
    };
    const char* const broken = "malformed JSON";
    // The first four rows are bytes that are not valid UTF-8: a stray byte, an overlong form, an
    // encoded surrogate and a character cut short. The next is a raw control character. 1e400
    // counts as malformed because no double can hold it, while 2147483648 is a good number that
    // does not fit its int field, so the error names that field.
    const Case cases[] = {
        {"{\"sName\":\"\xff\"}", broken},
        {"{\"sName\":\"\xc0\xaf\"}", broken},
        {"{\"sName\":\"\xed\xa0\x80\"}", broken},
        {"{\"sName\":\"\xe4\xb8\"}", broken},
        {"{\"sName\":\"a\x01z\"}", broken},
        {R"({"sName":"\x"})", broken},
        {R"({"sName":"\u12G4"})", broken},
        {R"({"iCount":01})", broken},
        {R"({"iCount":1.})", broken},
        {R"({"iCount":.5})", broken},
        {R"({"iCount":-})", broken},
        {R"({"dValue":1e})", broken},
        {R"({"dValue":1e400})", broken},
        {R"({"iCount":1,})", broken},
        {R"({"aItems":[{"Name":"a"},]})", broken},
        {R"({"iCount" 1})", broken},
        {R"({"bFlag":tru})", broken},
        {R"({"bFlag":truex})", broken},
        {R"({"sName":nul})", broken},
        {R"({"iCount":1} x)", broken},
        {R"({"iCount":1}})", broken},
        {"", broken},
        {R"({"iCount":"3"})", "field 'iCount' has the wrong type"},
        {R"({"sName":3})", "field 'sName' has the wrong type"},
        {R"({"iCount":2147483648})", "field 'iCount' has the wrong type"},
        {R"({"iCount":1.5})", "field 'iCount' has the wrong type"},
        {R"({"lWide":12345678901234567890123})", "field 'lWide' has the wrong type"},
        {R"({"bFlag":0})", "field 'bFlag' has the wrong type"},
        {R"({"Tally":{"a":"b"}})", "field 'Tally' has the wrong type"},
        {"[]", "unexpected JSON value"},
    };
    for (const Case& c : cases) {
        const Result<Sample> r = FromJsonText<Sample>(c.text);
        // Stops here on a success, since there is no error text to compare then.
        ASSERT_FALSE(r.Ok()) << c.text;
        EXPECT_EQ(r.Error().toStdString(), c.error) << c.text;
    }
}

// Numbers of every form and length read to the very double the document reader (the C
// library's exactly rounded conversion) gives. (The text reader keeps the sign of "-0", as it
// always has; the document reader reads it as an integer.)
TEST(JsonTextEdges, NumbersReadToTheExactlyRoundedDouble)
{
    std::mt19937_64 random(51);
    // With leading set, the first digit is 1 to 9, because JSON allows no extra zero in front, as
    // in 01. Digits after the point may start with 0.
    const auto digits = [&](int n, bool leading) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>('0' + (i == 0 && leading ? 1 + random() % 9 : random() % 10));
        return s;
    };
    for (int round = 0; round < 4000; ++round) {
        std::string number = random() % 3 == 0 ? "-" : "";
        // One number in five starts with a plain 0. The others have up to 20 digits, more than the
        // 17 or so that a double can tell apart, so the rounding is put to work.
        number += random() % 5 == 0 ? "0" : digits(1 + static_cast<int>(random() % 20), true);
        if (random() % 2) number += "." + digits(1 + static_cast<int>(random() % 20), false);
        // About half get an exponent, mostly below 30; one in four of those draws from 0 to 329,
        // which passes the largest double near 1.8e308. Both spellings, e and E-, occur.
        if (random() % 2)
            number += (random() % 2 ? "e" : "E-") + std::to_string(random() % (random() % 4 == 0 ? 330 : 30));
        const std::string text = R"({"dValue":)" + number + "}";
        const Result<Sample> document = ThroughDocument(text);
        const Result<Sample> direct = FromJsonText<Sample>(text);
        // Both readers have to refuse such a number; the direct one may not turn it into infinity.
        if (!document.Ok()) {  // beyond a double's range
            EXPECT_EQ(direct.Error(), "malformed JSON") << text;
            continue;
        }
        ASSERT_TRUE(direct.Ok()) << text << ": " << direct.Error().toStdString();
        // Plain equality takes -0.0 and 0.0 as equal, which lets the readers differ on "-0" here.
        EXPECT_EQ(direct->dValue, document->dValue) << text;  // exactly (a zero of either sign aside)
    }
}

// "-0" in a fraction field is negative zero, whether the quick pass reads the text or (after a
// surrogate escape it leaves alone) the full reader.
TEST(JsonTextEdges, NegativeZeroKeepsItsSignOnBothReadings)
{
    // The sign has to survive in the integer form, with a fraction and with an exponent; the third
    // text starts with the surrogate escape that brings in the full reader.
    for (const char* text : {R"({"dValue":-0,"fSpeed":-0})", R"({"dValue":-0.0,"fSpeed":-0e1})",
                             R"({"sName":"\ud83d\ude00","dValue":-0,"fSpeed":-0})"}) {
        const Result<Sample> r = FromJsonText<Sample>(std::string(text));
        ASSERT_TRUE(r.Ok()) << text;
        // signbit is needed because a comparison with 0 would also pass for positive zero.
        EXPECT_TRUE(std::signbit(r->dValue)) << text;
        EXPECT_TRUE(std::signbit(r->fSpeed)) << text;
    }
}
