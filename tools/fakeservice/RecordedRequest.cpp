/*
 * Decodes URL text and answers the lookups on a recorded request. DecodeUrlPairs cuts a query or
 * form into names and values and passes each piece to PercentDecode. The lookups scan their list
 * from the front, so of several equal names the first one counts. Header names go through
 * EqualsIgnoringCase, while query names must match exactly.
 */
#include "tools/fakeservice/RecordedRequest.h"

#include <cctype>

namespace {
int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower takes only unsigned char values and EOF, so a char with the high bit set has to
        // be cast first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string PercentDecode(std::string_view text, bool plusIsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both digits must lie inside the text: "%41" becomes "A", while a closing "%4" is copied
        // as it stands.
        if (c == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        // A stray "%" stays as it is rather than failing the whole request.
        out.push_back(plusIsSpace && c == '+' ? ' ' : c);
    }
    return out;
}

TextPairs DecodeUrlPairs(std::string_view text)
{
    TextPairs pairs;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view item = text.substr(start, end - start);
        if (!item.empty()) {
            // Cut before decoding, so an escaped "%26" or "%3D" stays part of its value. Only the
            // first "=" separates: "a=b=c" gives {"a", "b=c"}.
            const size_t eq = item.find('=');
            if (eq == std::string_view::npos) pairs.emplace_back(PercentDecode(item, true), std::string());
            else pairs.emplace_back(PercentDecode(item.substr(0, eq), true), PercentDecode(item.substr(eq + 1), true));
        }
        start = end + 1;
    }
    return pairs;
}

std::string RecordedRequest::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (EqualsIgnoringCase(key, name)) return value;
    return {};
}

bool RecordedRequest::HasHeader(std::string_view name) const
{
    for (const auto& header : headers)
        if (EqualsIgnoringCase(header.first, name)) return true;
    return false;
}

std::string RecordedRequest::QueryValue(std::string_view name) const
{
    for (const auto& [key, value] : query)
        if (key == name) return value;
    return {};
}

TextPairs RecordedRequest::FormFields() const { return DecodeUrlPairs(body); }
