/*
 * Reads a date in one of several common forms, with an optional time and offset, and returns the
 * fields as written, without converting between zones. Parse runs ReadDate, ReadTime and
 * ReadOffset in that order over one Cursor, each starting where the last one stopped, and fails if
 * text is left over. Optional parts are tried on a copy of the Cursor, which replaces the original
 * only when they are found. The culture supplies names and AM/PM texts; the month/day/year order
 * of numeric dates is fixed.
 */
#include "engine/platform/DateTextParser.h"

#include <utility>
#include <vector>

namespace {

using NameList = std::vector<std::pair<int, QString>>;

// The culture's long and short day or month names without a closing dot. Asking the culture
// for them costs more than the rest of a parse, and lists of dates parse thousands in a row,
// so each thread keeps the last culture's.
const NameList& Names(const QLocale& culture, bool months)
{
    struct Cache {
        QLocale culture = QLocale::c();
        NameList days, months;
        bool filled = false;
    };
    // The reference returned points into this cache, so it holds only until the same thread asks
    // for another culture.
    thread_local Cache cache;
    // The flag is needed beside the comparison: the cache starts with the C culture, so a first
    // call for C would otherwise find it equal and get empty lists.
    if (!cache.filled || cache.culture != culture) {
        cache.culture = culture;
        cache.days.clear();
        cache.months.clear();
        for (bool month : {false, true})
            for (int k = 1; k <= (month ? 12 : 7); ++k)
                for (auto type : {QLocale::LongFormat, QLocale::ShortFormat}) {
                    QString name = month ? culture.monthName(k, type) : culture.dayName(k, type);
                    if (name.endsWith(u'.')) name.chop(1);
                    if (!name.isEmpty()) (month ? cache.months : cache.days).emplace_back(k, name);
                }
        cache.filled = true;
    }
    return months ? cache.months : cache.days;
}

// A reading position in a text it does not own: the string must outlive the Cursor and its copies.
// Peek gives a null character past the end, so callers can look ahead without checking the length.
class Cursor {
public:
    explicit Cursor(const QString& text) : _t(&text) {}
    bool AtEnd() const { return _at >= _t->size(); }
    QChar Peek(qsizetype ahead = 0) const { return _at + ahead < _t->size() ? (*_t)[_at + ahead] : QChar(); }
    bool IsDigit(qsizetype ahead = 0) const
    {
        const QChar c = Peek(ahead);
        return c >= u'0' && c <= u'9';
    }
    void SkipBlanks()
    {
        while (!AtEnd() && (*_t)[_at].isSpace()) ++_at;
    }
    bool Take(QChar c)
    {
        if (Peek() == c) {
            ++_at;
            return true;
        }
        return false;
    }
    bool TakeWord(const QString& w)
    {
        // An empty word would match anywhere, so a culture without an AM or PM text must not count
        // as found.
        if (w.isEmpty() || !QStringView(*_t).mid(_at).startsWith(w, Qt::CaseInsensitive)) return false;
        _at += w.size();
        return true;
    }
    // Up to `most` digits; returns how many were read.
    int Number(int most, int& value)
    {
        int count = 0;
        value = 0;
        while (count < most && IsDigit()) {
            value = value * 10 + ((*_t)[_at++].unicode() - '0');
            ++count;
        }
        return count;
    }
    bool Name(const QLocale& culture, bool months, int& value)
    {
        int best = 0;
        qsizetype bestLength = 0;
        const QStringView rest = QStringView(*_t).mid(_at);
        for (const auto& [k, name] : Names(culture, months)) {
            // Long and short names are in one list, so the longest match has to win: "March" is
            // taken whole, not as "Mar" with "ch" left over.
            if (name.size() > bestLength && rest.startsWith(name, Qt::CaseInsensitive)) {
                best = k;
                bestLength = name.size();
            }
        }
        if (best == 0) return false;
        _at += bestLength;
        // The names are stored without their dot, so one in the text is taken here and "Mar."
        // reads like "Mar".
        Take(u'.');
        value = best;
        return true;
    }

private:
    const QString* _t;
    qsizetype _at = 0;
};

// 24 written with two digits becomes 2024 and 75 becomes 1975; a year of four digits is kept.
int FullYear(int year, int digits) { return digits <= 2 ? year + (year <= 49 ? 2000 : 1900) : year; }

bool ReadDate(Cursor& c, const QLocale& culture, QDate& date)
{
    // A leading weekday is optional and only stepped over; its number does not affect the date.
    int dayName = 0;
    if (c.Name(culture, false, dayName)) {
        c.Take(u',');
        c.SkipBlanks();
    }
    int year = 0, month = 0, day = 0, first = 0;
    if (c.IsDigit()) {
        const int n = c.Number(4, first);
        const QChar sep = c.Peek();
        if (n == 4) {  // year first
            if (sep != u'-' && sep != u'/' && sep != u'.') return false;
            c.Take(sep);
            // The second separator must equal the first: 2024-03-05 is read, 2024-03/05 is not.
            if (!c.Number(2, month) || !c.Take(sep) || !c.Number(2, day)) return false;
            year = first;
        } else if (sep == u'/' || sep == u'-' || sep == u'.') {
            c.Take(sep);
            if (c.IsDigit()) {  // month/day/year
                // 05/03/2024 is 3 May, whatever the culture.
                month = first;
                if (!c.Number(2, day) || !c.Take(sep)) return false;
                const int digits = c.Number(4, year);
                if (digits != 2 && digits != 4) return false;
                year = FullYear(year, digits);
            } else {  // 05-Mar-2024
                day = first;
                if (!c.Name(culture, true, month) || !c.Take(sep)) return false;
                const int digits = c.Number(4, year);
                if (digits != 2 && digits != 4) return false;
                year = FullYear(year, digits);
            }
        } else if (sep.isSpace()) {  // 5 March 2024
            day = first;
            c.SkipBlanks();
            if (!c.Name(culture, true, month)) return false;
            c.SkipBlanks();
            if (c.Number(4, year) != 4) return false;
        } else {
            return false;
        }
    } else {  // March 5, 2024
        if (!c.Name(culture, true, month)) return false;
        c.SkipBlanks();
        if (!c.Number(2, day)) return false;
        c.Take(u',');
        c.SkipBlanks();
        if (c.Number(4, year) != 4) return false;
    }
    date = QDate(year, month, day);
    return date.isValid();
}

bool ReadTime(Cursor& c, const QLocale& culture, QTime& time)
{
    int hour = 0, minute = 0, second = 0, msec = 0;
    // The hour may have one digit, but minutes and seconds need two: 9:05 is read, 9:5 is not.
    if (!c.Number(2, hour) || !c.Take(u':') || c.Number(2, minute) != 2) return false;
    if (c.Take(u':')) {
        if (c.Number(2, second) != 2) return false;
        if (c.Take(u'.') || c.Take(u',')) {
            int digit = 0, count = 0;
            while (c.IsDigit()) {
                c.Number(1, digit);
                // Digits after the third are read but cut off, not rounded: .1239 gives 123.
                // Shorter fractions are filled up below, so .5 gives 500.
                if (count < 3) msec = msec * 10 + digit;
                ++count;
            }
            if (count == 0) return false;
            for (int k = count; k < 3; ++k) msec *= 10;
        }
    }
    // Looks past blanks for AM or PM on a copy; if neither follows, c stays right behind the time.
    Cursor probe = c;
    probe.SkipBlanks();
    const bool am = probe.TakeWord(culture.amText()) || probe.TakeWord(QStringLiteral("AM"));
    const bool pm = !am && (probe.TakeWord(culture.pmText()) || probe.TakeWord(QStringLiteral("PM")));
    if (am || pm) {
        if (hour < 1 || hour > 12) return false;
        // 12 AM becomes 0 and 12 PM becomes 12.
        hour = hour % 12 + (pm ? 12 : 0);
        c = probe;
    }
    time = QTime(hour, minute, second, msec);
    return time.isValid();
}

bool ReadOffset(Cursor& c, std::optional<int>& offset)
{
    if (c.Take(u'Z') || c.Take(u'z')) {
        offset = 0;
        return true;
    }
    const bool named = c.TakeWord(QStringLiteral("GMT")) || c.TakeWord(QStringLiteral("UTC"));
    // GMT or UTC alone means offset 0; with a sign behind it, as in GMT+2, the number read below
    // replaces that.
    if (named) offset = 0;
    const QChar sign = c.Peek();
    if (sign != u'+' && sign != u'-') return named;
    c.Take(sign);
    int hours = 0, minutes = 0;
    // Four digits are hours and minutes together: 0530 splits into 5 and 30. One or two are hours,
    // with minutes allowed after a colon. Three are refused, as the split would be unclear.
    const int n = c.Number(4, hours);
    if (n == 4) {
        minutes = hours % 100;
        hours /= 100;
    } else if (n == 0 || n == 3) return false;
    else if (c.Take(u':') && c.Number(2, minutes) != 2) return false;
    if (hours > 14 || minutes > 59) return false;
    // -05:30 gives -(18000 + 1800) = -19800 seconds.
    offset = (sign == u'-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    return true;
}

}  // namespace

std::optional<ParsedDateText> DateTextParser::Parse(const QString& text, const QLocale& culture)
{
    Cursor c(text);
    c.SkipBlanks();
    ParsedDateText out;
    // Midnight stands when the text has no time.
    out.time = QTime(0, 0);
    if (!ReadDate(c, culture, out.date)) return std::nullopt;
    // After a T a time must follow. Otherwise only a digit behind the blanks starts one, and
    // anything else is left for ReadOffset.
    if (c.Take(u'T')) {
        if (!ReadTime(c, culture, out.time)) return std::nullopt;
    } else {
        Cursor probe = c;
        probe.SkipBlanks();
        if (probe.IsDigit()) {
            if (!ReadTime(probe, culture, out.time)) return std::nullopt;
            c = probe;
        }
    }
    c.SkipBlanks();
    // Text without an offset leaves offsetSeconds untouched, so the caller can tell it from an
    // offset of 0.
    if (!c.AtEnd() && !ReadOffset(c, out.offsetSeconds)) return std::nullopt;
    c.SkipBlanks();
    if (!c.AtEnd()) return std::nullopt;
    return out;
}
