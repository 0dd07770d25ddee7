#include "records/Json.h"

#include <charconv>
#include <cstdlib>

double FloatForWire(float value)
{
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

double DoubleForWire(double value)
{
    // A double that holds a float exactly (a float widened on its way) prints as that float
    // did; any other double prints in its own shortest round-trip form.
    const float narrow = static_cast<float>(value);
    if (static_cast<double>(narrow) == value) return FloatForWire(narrow);
    return value;
}
