#pragma once
// A query value that lists values: "a,b,,c" -> {"a", "b", "c"}.
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> SplitQueryList(const std::string& text)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}
