/*
 * Converts doubles, floats and 64-bit integers to normalized decimal digits and rounds them. The
 * floating-point factories let Special settle NaN, infinity and zero, then print the magnitude in
 * scientific form and have FromScientific split it into digits and scale, with the sign passed
 * separately. Rounding later works on the digit text alone, so it sees no more than the digits the
 * factory kept.
 */
#include "engine/platform/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
// Reads "d.ddddde[+-]x" (the form of printf's %e and to_chars' scientific form).
DecimalDigits FromScientific(const char* text, bool negative)
{
    DecimalDigits out;
    out.negative = negative;
    const char* p = text;
    std::string digits;
    for (; *p && *p != 'e' && *p != 'E'; ++p)
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    int exponent = (*p == 'e' || *p == 'E') ? std::atoi(p + 1) : 0;
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return out;  // zero
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    out.digits = digits.substr(first);
    // One digit stands before the printed point, hence the + 1: "1.25000e+02" becomes digits "125"
    // and scale 3, that is 0.125 x 10^3.
    out.scale = exponent + 1 - static_cast<int>(first);
    return out;
}

bool Special(double value, DecimalDigits& out)
{
    out = {};
    out.negative = std::signbit(value);
    if (std::isnan(value)) {
        out.nan = true;
        out.negative = false;
        return true;
    }
    if (std::isinf(value)) {
        out.infinite = true;
        return true;
    }
    if (value == 0.0) {
        // Minus zero loses its sign, while minus infinity keeps it.
        out.negative = false;
        return true;
    }
    return false;
}
}

DecimalDigits DecimalDigits::FromDouble15(double value)
{
    DecimalDigits out;
    if (Special(value, out)) return out;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    return FromScientific(buf, value < 0);
}

DecimalDigits DecimalDigits::FromDoubleExact(double value, int keep, bool significant)
{
    DecimalDigits out;
    if (Special(value, out)) return out;
    // Used for its scale alone, the number of digits before the decimal point. 1234.5 has scale 4,
    // so keep = 2 asks for 4 + 2 + 30 = 36 digits.
    const DecimalDigits rough = FromDouble15(value);
    // Thirty digits past the rounding place tell a true half from a value just below it.
    int wanted = (significant ? keep : rough.scale + keep) + 30;
    if (wanted < 1) return DecimalDigits{};  // far below the rounding place
    if (wanted > 780) wanted = 780;          // a double's exact expansion is never longer
    std::string buf(static_cast<std::size_t>(wanted) + 16, '\0');
    std::snprintf(buf.data(), buf.size(), "%.*e", wanted - 1, std::fabs(value));
    return FromScientific(buf.c_str(), value < 0);
}

DecimalDigits DecimalDigits::FromDoubleShortest(double value)
{
    DecimalDigits out;
    if (Special(value, out)) return out;
    char buf[64];
    // to_chars writes no terminator, so one byte of the buffer is held back for it.
    auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific);
    *res.ptr = '\0';
    return FromScientific(buf, value < 0);
}

DecimalDigits DecimalDigits::FromFloatShortest(float value)
{
    DecimalDigits out;
    if (Special(value, out)) return out;
    char buf[64];
    // The float overload matters: 0.1f gives "1" here, but widened to double it would show its
    // binary error.
    auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific);
    *res.ptr = '\0';
    return FromScientific(buf, value < 0);
}

DecimalDigits DecimalDigits::FromInt64(qint64 value)
{
    DecimalDigits out;
    if (value == 0) return out;
    out.negative = value < 0;
    // Through unsigned so that the smallest value has a magnitude too.
    quint64 magnitude = out.negative ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    std::string digits = std::to_string(magnitude);
    // Taken before the trailing zeros go: 1200 keeps scale 4 with digits "12".
    out.scale = static_cast<int>(digits.size());
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    out.digits = digits;
    return out;
}

void DecimalDigits::RoundToDigitCount(int count)
{
    if (count >= static_cast<int>(digits.size())) return;
    // The rounding place lies more than one digit above the first, so the result is zero: 0.004
    // has scale -2, and one decimal gives count -1.
    if (count < 0) {
        digits.clear();
        scale = 0;
        return;
    }
    const bool up = digits[static_cast<std::size_t>(count)] >= '5';
    digits.resize(static_cast<std::size_t>(count));
    if (up) {
        // The carry drops trailing nines. If none but nines were kept, a single 1 remains one
        // place higher: 0.996 at two digits becomes "1" with scale 1. A count of 0 also ends
        // there, so 0.06 at one decimal becomes 0.1.
        int i = count - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits.resize(static_cast<std::size_t>(i--));
        if (i < 0) {
            digits.assign(1, '1');
            ++scale;
        } else ++digits[static_cast<std::size_t>(i)];
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) scale = 0;
}
