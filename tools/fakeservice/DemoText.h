#pragma once
// Text helpers of the demo writes: addresses and names compared lower-cased and trimmed, and
// a body's text field read as empty when missing or not text.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <string>

namespace DemoText {
inline std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

inline std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

inline std::string Field(const nlohmann::ordered_json& body, const char* key)
{
    return body.is_object() && body.contains(key) && body[key].is_string() ? body[key].get<std::string>()
                                                                           : std::string();
}
}
