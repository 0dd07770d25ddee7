#pragma once
// The decimal digits of a number as the format interpreters see it:
// value = 0.d1d2d3... x 10^scale, with trailing zeros dropped (an empty buffer is zero).
#include <QtGlobal>

#include <string>

struct DecimalDigits {
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool nan = false;
    bool infinite = false;

    bool IsZero() const { return digits.empty(); }

    // 15 significant digits, the precision .NET's custom formats start from.
    static DecimalDigits FromDouble15(double value);
    // Enough digits of the exact binary value to round correctly at `keep` digits after the
    // decimal point (fixed formats) or at `keep` significant digits (significant = true).
    static DecimalDigits FromDoubleExact(double value, int keep, bool significant);
    static DecimalDigits FromDoubleShortest(double value);
    static DecimalDigits FromFloatShortest(float value);
    static DecimalDigits FromInt64(qint64 value);

    // Keeps `count` leading digits, rounding the rest half away from zero.
    void RoundToDigitCount(int count);
    void RoundToDecimals(int decimals) { RoundToDigitCount(scale + decimals); }
};
