/*
 * Scans a trimmed year-first date text once, from left to right. One cursor passes from helper to
 * helper and each consumes what it recognises, so the calls must follow the order of the text:
 * date, clock, fraction, offset. A failed step ends the scan with nullopt. Ranges are left to
 * QDate and QTime, so a returned record can still hold an invalid date or time.
 */
#include "records/ServiceDateScan.h"

namespace {
// Holds only a view, so the scanned text must outlive the cursor.
class Cursor {
public:
    explicit Cursor(QStringView text) : _text(text) {}

    bool AtEnd() const { return _at == _text.size(); }
    bool Peek(char16_t c) const { return !AtEnd() && _text[_at] == c; }
    bool Take(char16_t c)
    {
        if (!Peek(c)) return false;
        ++_at;
        return true;
    }
    bool PeekDigit() const { return !AtEnd() && _text[_at] >= u'0' && _text[_at] <= u'9'; }

    // Between min and max ASCII digits; their count goes to *count when asked.
    std::optional<int> Digits(int min, int max, int* count = nullptr)
    {
        int value = 0, n = 0;
        while (n < max && PeekDigit()) {
            value = value * 10 + (_text[_at].unicode() - u'0');
            ++_at;
            ++n;
        }
        // The digits read so far stay consumed on failure, so callers give up rather than try
        // another form.
        if (n < min) return std::nullopt;
        if (count) *count = n;
        return value;
    }

    void SkipSpaces()
    {
        while (Peek(u' ')) ++_at;
    }

private:
    QStringView _text;
    qsizetype _at = 0;
};

// Up to three fraction digits are milliseconds ("5" means 500 ms); further ones are dropped.
std::optional<int> Milliseconds(Cursor& in)
{
    // The count keeps leading zeros significant: "042" is 42 with count 3, so it stays 42 ms.
    int count = 0;
    const auto digits = in.Digits(1, 7, &count);
    if (!digits) return std::nullopt;
    int ms = *digits;
    // "0421234" is 421234 with count 7; four divisions leave 42.
    for (int i = count; i > 3; --i) ms /= 10;
    for (int i = count; i < 3; ++i) ms *= 10;
    return ms;
}

// "Z", "z", "+01", "+0100" or "+01:00".
std::optional<int> Offset(Cursor& in)
{
    if (in.Take(u'Z') || in.Take(u'z')) return 0;
    // The sign is noted before Take moves past it.
    const bool negative = in.Peek(u'-');
    if (!in.Take(u'+') && !in.Take(u'-')) return std::nullopt;
    const auto hours = in.Digits(2, 2);
    if (!hours) return std::nullopt;
    int minutes = 0;
    if (in.Take(u':')) {
        const auto m = in.Digits(2, 2);
        if (!m) return std::nullopt;
        minutes = *m;
    } else if (in.PeekDigit()) {
        const auto m = in.Digits(2, 2);
        if (!m) return std::nullopt;
        minutes = *m;
    }
    // "-0530" gives 5 * 3600 + 30 * 60 = 19800, returned as -19800.
    const int seconds = *hours * 3600 + minutes * 60;
    return negative ? -seconds : seconds;
}
}  // namespace

std::optional<ScannedServiceDate> ScanServiceDate(QStringView text)
{
    Cursor in(text);
    const auto year = in.Digits(4, 4);
    if (!year || !in.Take(u'-')) return std::nullopt;
    const auto month = in.Digits(1, 2);
    if (!month || !in.Take(u'-')) return std::nullopt;
    const auto day = in.Digits(1, 2);
    if (!day) return std::nullopt;

    ScannedServiceDate out;
    out.date = QDate(*year, *month, *day);
    out.time = QTime(0, 0);
    // Once the separator is taken a clock must follow, so a date, a blank and an offset is left to
    // the general reader.
    if (in.Take(u' ') || in.Take(u'T')) {
        const auto hour = in.Digits(1, 2);
        if (!hour || !in.Take(u':')) return std::nullopt;
        const auto minute = in.Digits(2, 2);
        if (!minute) return std::nullopt;
        int second = 0, ms = 0;
        if (in.Take(u':')) {
            const auto s = in.Digits(2, 2);
            if (!s) return std::nullopt;
            second = *s;
            if (in.Take(u'.')) {
                const auto fraction = Milliseconds(in);
                if (!fraction) return std::nullopt;
                ms = *fraction;
            }
        }
        out.time = QTime(*hour, *minute, second, ms);
    }
    in.SkipSpaces();
    // Whatever remains must be one complete offset reaching the end of the text.
    if (!in.AtEnd()) {
        out.offsetSeconds = Offset(in);
        if (!out.offsetSeconds || !in.AtEnd()) return std::nullopt;
    }
    return out;
}
