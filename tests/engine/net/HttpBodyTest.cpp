/*
 * Checks the exact bytes and content type that request bodies are built with, for form fields and
 * for JSON text.
 */
#include "engine/net/HttpBody.h"

#include <gtest/gtest.h>

TEST(HttpBody, FormEncodingKeepsOrderAndEscapesSeparators)
{
    // Fields keep their list order, so b stays before a. A plus becomes %2B and a space %20, and a
    // non-ASCII letter is escaped byte by byte from its UTF-8 form.
    const struct {
        QList<FormField> fields;
        QByteArray encoded;
    } rows[] = {
        {{}, ""},
        {{{"b", "2"}, {"a", "1"}}, "b=2&a=1"},
        {{{"q", "a+b c&d=e"}}, "q=a%2Bb%20c%26d%3De"},
        {{{"n", QString::fromUtf8("J\xC3\xB6")}, {"empty", ""}}, "n=J%C3%B6&empty="},
        {{{"keep", "-._~"}}, "keep=-._~"},
    };
    for (const auto& row : rows) EXPECT_EQ(HttpBody::Form(row.fields).EncodedForm(), row.encoded);
}

TEST(HttpBody, JsonIsUtf8WithJsonContentType)
{
    const HttpBody body = HttpBody::Json(QString::fromUtf8("{\"a\":\"\xC3\xA9\"}"));
    EXPECT_EQ(body.kind, HttpBody::Kind::Raw);
    EXPECT_EQ(body.bytes, QByteArray("{\"a\":\"\xC3\xA9\"}"));
    EXPECT_EQ(body.contentType, "application/json");
}
