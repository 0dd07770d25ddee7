#pragma once
#include "records/Json.h"

#include <string>
#include <vector>

// The member names of a written record, in the order they were written.
template <class T>
std::vector<std::string> WrittenKeys(const T& record)
{
    const Json written = ToJsonValue(record);
    std::vector<std::string> keys;
    for (const auto& item : written.items()) keys.push_back(item.key());
    return keys;
}

// Parses `text` as T and writes it again.
template <class T>
std::string Rewritten(const std::string& text)
{
    auto parsed = FromJsonText<T>(text);
    if (!parsed) return "parse failed: " + parsed.Error().toStdString();
    return ToJsonText(parsed.Value());
}
