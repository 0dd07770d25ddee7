#pragma once
// One request as the fake service received it, kept for the tests' assertions.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using TextPairs = std::vector<std::pair<std::string, std::string>>;

struct UploadedPart {
    std::string name;
    std::string fileName;  // empty for a plain field
    std::string contentType;
    std::string content;
};

struct RecordedRequest {
    std::string verb;      // as sent: "GET", "POST", ...
    std::string path;      // percent-decoded path, without the query
    std::string rawQuery;  // after the "?", as sent
    TextPairs query;       // decoded pairs, in the order sent
    TextPairs headers;
    std::string body;
    std::vector<UploadedPart> parts;  // multipart sections

    // Header and query lookups: the first match, "" when missing; header names ignore case.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
    std::string QueryValue(std::string_view name) const;
    // The body read as a URL-encoded form, in field order.
    TextPairs FormFields() const;
};

std::string PercentDecode(std::string_view text, bool plusIsSpace);
// "a=1&b=%20x" -> {{"a","1"},{"b"," x"}}; a pair without "=" has an empty value.
TextPairs DecodeUrlPairs(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
