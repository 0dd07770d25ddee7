/*
 * Formats and parses dates by walking a pattern one run of equal letters at a time. Format turns
 * an empty or one-letter format into a full pattern through Standard, which may also convert the
 * value to UTC, and Custom then prints it field by field. ParseExact moves a second position
 * through the text in step with the pattern, collects the fields and leaves the calendar check to
 * QDate and QTime at the end. Without an offset its result goes through LocalClock, which also
 * copes with clock times the zone skips.
 */
#include "engine/platform/DateFormat.h"

#include <QTimeZone>

namespace {

int RunLength(const QString& f, qsizetype i)
{
    // The length of a run tells the fields apart: at the start of "MMM d" it is 3. The index must
    // lie inside the string.
    qsizetype j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

QString Padded(qint64 value, int width)
{
    // The sign is set aside while padding, so the zeros land between it and the digits: -5 at
    // width 3 gives -005.
    QString s = QString::number(value < 0 ? -value : value);
    while (s.size() < width) s.prepend(u'0');
    return value < 0 ? u'-' + s : s;
}

QString Offset(int seconds, int style)
{
    // Style is the number of z letters, capped at 3 by the caller. An offset of -12600 seconds is
    // 210 minutes, printed as -3, -03 or -03:30; the sign is taken off first so that division and
    // remainder work on a positive number.
    const QChar sign = seconds < 0 ? u'-' : u'+';
    const int minutes = (seconds < 0 ? -seconds : seconds) / 60;
    if (style == 1) return sign + QString::number(minutes / 60);
    if (style == 2) return sign + Padded(minutes / 60, 2);
    return sign + Padded(minutes / 60, 2) + u':' + Padded(minutes % 60, 2);
}

// Qt's locale patterns, rewritten in .NET's letters.
QString FromQtPattern(const QString& qt)
{
    // Qt reads h as a 24-hour field unless the pattern has an AM/PM mark, while .NET's h is
    // 12-hour in any pattern. Hence "h:mm AP" becomes "h:mm tt", but "h:mm" becomes "H:mm".
    const bool twelveHour = qt.contains(u'a', Qt::CaseInsensitive) && !qt.contains(u'H');
    QString out;
    for (qsizetype i = 0; i < qt.size();) {
        const QChar c = qt[i];
        const int n = RunLength(qt, i);
        if (c == u'\'') {
            const qsizetype end = qt.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? qt.size() : end + 1;
            // Quoted text keeps its quotes, so that Custom does not take the letters inside for
            // fields.
            out += qt.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == u'a' || c == u'A') {
            out += QStringLiteral("tt");
            i += (i + 1 < qt.size() && (qt[i + 1] == u'p' || qt[i + 1] == u'P')) ? 2 : 1;
            continue;
        }
        if (c == u'h') out += QString(n, twelveHour ? u'h' : u'H');
        else if (c == u't') { /* zone name: no .NET equivalent */ } else if (c == u'z')
            out += QString(n >= 3 ? 3 : n, u'f');
        else out += QString(n, c);
        i += n;
    }
    // Dropping the zone name can leave a blank at the end, as in "HH:mm:ss t".
    return out.trimmed();
}

// Gives the full pattern for a one-letter format, or an empty string for a letter that names none,
// which tells Format to use the letter as a custom pattern. The value comes by reference because
// the R format has to print it in UTC.
QString Standard(QChar letter, const QLocale& culture, QDateTime& value)
{
    // The invariant culture gets fixed patterns instead of the ones Qt supplies for its C locale.
    const bool invariant = culture == QLocale::c();
    const QString shortDate =
        invariant ? QStringLiteral("MM/dd/yyyy") : FromQtPattern(culture.dateFormat(QLocale::ShortFormat));
    const QString longDate =
        invariant ? QStringLiteral("dddd, dd MMMM yyyy") : FromQtPattern(culture.dateFormat(QLocale::LongFormat));
    const QString shortTime =
        invariant ? QStringLiteral("HH:mm") : FromQtPattern(culture.timeFormat(QLocale::ShortFormat));
    const QString longTime =
        invariant ? QStringLiteral("HH:mm:ss") : FromQtPattern(culture.timeFormat(QLocale::LongFormat));
    switch (letter.unicode()) {
    case 'd': return shortDate;
    case 'D': return longDate;
    case 't': return shortTime;
    case 'T': return longTime;
    case 'f': return longDate + u' ' + shortTime;
    case 'F': return longDate + u' ' + longTime;
    case 'g': return shortDate + u' ' + shortTime;
    case 'G': return shortDate + u' ' + longTime;
    case 'M':
    case 'm': return QStringLiteral("MMMM dd");
    case 'Y':
    case 'y': return QStringLiteral("yyyy MMMM");
    case 's': return QStringLiteral("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
    // The Z is quoted text: unlike R, this format prints the clock fields as the value carries
    // them.
    case 'u': return QStringLiteral("yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
    case 'O':
    case 'o': return QStringLiteral("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK");
    case 'R':
    case 'r': value = value.toUTC(); return QStringLiteral("ddd, dd MMM yyyy HH':'mm':'ss 'GMT'");
    default: return {};
    }
}

QString Custom(const QDateTime& value, const QString& f, const QLocale& culture)
{
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    // Each case moves i past what it has used, whole runs for most fields. A character without a
    // case of its own is copied as it stands.
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i];
        const int n = RunLength(f, i);
        switch (c.unicode()) {
        case 'd':
            if (n == 1) out += QString::number(date.day());
            else if (n == 2) out += Padded(date.day(), 2);
            else out += culture.dayName(date.dayOfWeek(), n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            i += n;
            break;
        case 'M':
            if (n <= 2) out += Padded(date.month(), n);
            else out += culture.monthName(date.month(), n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            i += n;
            break;
        case 'y':
            // One or two letters keep the last two digits of the year: 2007 prints 7 for y and 07
            // for yy.
            if (n <= 2) out += Padded(date.year() % 100, n);
            else out += Padded(date.year(), n);
            i += n;
            break;
        case 'h': {
            // The 12-hour clock has no 0: midnight and noon both print 12, and 13 prints 1.
            const int h = time.hour() % 12;
            out += Padded(h == 0 ? 12 : h, n >= 2 ? 2 : 1);
            i += n;
            break;
        }
        case 'H':
            out += Padded(time.hour(), n >= 2 ? 2 : 1);
            i += n;
            break;
        case 'm':
            out += Padded(time.minute(), n >= 2 ? 2 : 1);
            i += n;
            break;
        case 's':
            out += Padded(time.second(), n >= 2 ? 2 : 1);
            i += n;
            break;
        case 'f':
        case 'F': {
            const int count = n > 7 ? 7 : n;
            // The time holds milliseconds, so digits after the third are zeros: 45 ms gives
            // 0450000, of which fff keeps 045. Padding to three first is what puts the 0 before
            // 45.
            QString digits = Padded(time.msec(), 3) + QStringLiteral("0000");
            digits.truncate(count);
            // F drops trailing zeros, and when no digit is left it takes back the point already
            // printed: "ss.FFF" at 7 seconds and 0 ms prints 07.
            if (c == u'F') {
                while (!digits.isEmpty() && digits.endsWith(u'0')) digits.chop(1);
                if (digits.isEmpty() && out.endsWith(u'.')) out.chop(1);
            }
            out += digits;
            i += n;
            break;
        }
        case 't': {
            const QString text = time.hour() < 12 ? culture.amText() : culture.pmText();
            out += n == 1 ? text.left(1) : text;
            i += n;
            break;
        }
        case 'z':
            out += Offset(value.offsetFromUtc(), n >= 3 ? 3 : n);
            i += n;
            break;
        case 'K':
            // A UTC value prints Z; others print their offset in the long form, such as +02:00.
            if (value.timeSpec() == Qt::UTC) out += u'Z';
            else out += Offset(value.offsetFromUtc(), 3);
            i += 1;
            break;
        case 'g':
            out += QStringLiteral("A.D.");
            i += n;
            break;
        case ':':
            out += u':';
            i += 1;
            break;
        case '/':
            // A slash stands for the culture's own separator, so "dd/MM" can print as 05.03.
            out += DateFormat::DateSeparator(culture);
            i += 1;
            break;
        case '\'':
        case '"': {
            // Only the same kind of quote closes the text, so each kind can hold the other.
            // Without a closing one, the rest of the pattern is literal.
            qsizetype end = f.indexOf(c, i + 1);
            if (end < 0) end = f.size();
            out += f.mid(i + 1, end - i - 1);
            i = end + 1;
            break;
        }
        case '\\':
            if (i + 1 < f.size()) out += f[i + 1];
            i += 2;
            break;
        case '%':
            // The letter after % goes straight to Custom and not through Standard, so "%d" prints
            // the day of the month, whereas "d" alone is the short date. "%%" prints nothing.
            if (i + 1 < f.size() && f[i + 1] != u'%') out += Custom(value, QString(f[i + 1]), culture);
            i += 2;
            break;
        default:
            out += c;
            i += 1;
            break;
        }
    }
    return out;
}

// Parsing helpers: read one to `most` digits (at least `least`).
bool Digits(const QString& t, qsizetype& at, int least, int most, int& value)
{
    int count = 0;
    value = 0;
    // Reads greedily up to the limit and leaves it to the return value to say whether enough
    // digits were found. The position has moved even on failure, so callers must give up on false;
    // ParseExact does so each time. Only the digits 0 to 9 count, not those of other scripts.
    while (at < t.size() && count < most && t[at].unicode() >= '0' && t[at].unicode() <= '9') {
        value = value * 10 + (t[at].unicode() - '0');
        ++at;
        ++count;
    }
    return count >= least;
}

bool Name(const QString& t, qsizetype& at, const QLocale& culture, bool months, QLocale::FormatType type, int& value)
{
    int best = 0;
    qsizetype bestLength = 0;
    for (int k = 1; k <= (months ? 12 : 7); ++k) {
        const QString name = months ? culture.monthName(k, type) : culture.dayName(k, type);
        // The longest match wins, so a name that begins with another one is not cut short; between
        // equal lengths the lower number stays. The comparison ignores case.
        if (!name.isEmpty() && name.size() > bestLength &&
            t.mid(at, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
            best = k;
            bestLength = name.size();
        }
    }
    if (best == 0) return false;
    value = best;
    at += bestLength;
    return true;
}

}  // namespace

QString DateFormat::DateSeparator(const QLocale& culture)
{
    if (culture == QLocale::c()) return QStringLiteral("/");
    const QString pattern = culture.dateFormat(QLocale::ShortFormat);
    // Takes the first character of the short pattern that is neither a letter nor a quote:
    // dd.MM.yy gives a point, yyyy-MM-dd a hyphen.
    for (QChar c : pattern)
        if (!c.isLetter() && c != u'\'') return QString(c);
    return QStringLiteral("/");
}

QDateTime DateFormat::LocalClock(QDate date, QTime time)
{
    const QDateTime local(date, time);
    // Only a date and a time that are good by themselves but do not fit together in the local zone
    // go on. Broken input comes back as the invalid value it is.
    if (local.isValid() || !date.isValid() || !time.isValid()) return local;
    // The fields are read as UTC merely to have an instant to ask the zone about. In a zone one
    // hour ahead of UTC, a skipped 02:30 becomes 02:30 at +01:00.
    const int standard = QTimeZone::systemTimeZone().standardTimeOffset(QDateTime(date, time, Qt::UTC));
    return QDateTime(date, time, Qt::OffsetFromUTC, standard);
}

QString DateFormat::Format(const QDateTime& value, const QString& format, const QLocale& culture)
{
    QDateTime v = value;
    QString pattern = format;
    if (format.isEmpty()) pattern = Standard(u'G', culture, v);
    else if (format.size() == 1) {
        // A letter without a standard format stays a custom pattern: "H" prints the hour.
        const QString standard = Standard(format[0], culture, v);
        if (!standard.isEmpty()) pattern = standard;
    }
    return Custom(v, pattern, culture);
}

std::optional<QDateTime> DateFormat::ParseExact(const QString& text, const QString& format, const QLocale& culture)
{
    // A date field at -1 was not in the pattern, which keeps it apart from a 0 that was read. A
    // missing time field simply means 0.
    int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0, msec = 0;
    int pm = -1;  // -1: no designator
    bool twelveHour = false;
    std::optional<int> offset;
    qsizetype at = 0;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        const int n = RunLength(format, i);
        int v = 0;
        switch (c.unicode()) {
        case 'd':
            if (n >= 3) {
                // The weekday goes into a variable that is not used further: the date is built
                // from year, month and day alone.
                if (!Name(text, at, culture, false, n == 3 ? QLocale::ShortFormat : QLocale::LongFormat, v))
                    return std::nullopt;
            } else {
                if (!Digits(text, at, n, 2, day)) return std::nullopt;
            }
            i += n;
            break;
        case 'M':
            if (n >= 3) {
                if (!Name(text, at, culture, true, n == 3 ? QLocale::ShortFormat : QLocale::LongFormat, month))
                    return std::nullopt;
            } else if (!Digits(text, at, n, 2, month)) return std::nullopt;
            i += n;
            break;
        case 'y':
            if (n <= 2) {
                if (!Digits(text, at, n, 2, year)) return std::nullopt;
                // Two-digit years turn at 49: 49 becomes 2049 and 50 becomes 1950.
                year += year <= 49 ? 2000 : 1900;
            } else if (!Digits(text, at, n, n, year)) return std::nullopt;
            i += n;
            break;
        // Shares the reading with H; the flag makes the end of the method hold the hour to 1 to
        // 12.
        case 'h': twelveHour = true; [[fallthrough]];
        case 'H':
            if (!Digits(text, at, n >= 2 ? 2 : 1, 2, hour)) return std::nullopt;
            i += n;
            break;
        case 'm':
            if (!Digits(text, at, n >= 2 ? 2 : 1, 2, minute)) return std::nullopt;
            i += n;
            break;
        case 's':
            if (!Digits(text, at, n >= 2 ? 2 : 1, 2, second)) return std::nullopt;
            i += n;
            break;
        case 'f':
        case 'F': {
            const qsizetype start = at;
            if (!Digits(text, at, c == u'f' ? n : 0, n, v)) return std::nullopt;
            // The digits are a fraction, so they are filled up on the right: "5" means 500 ms, and
            // "1234567" is cut to 123. F accepts no digits at all, which gives 0.
            const QString digits = (text.mid(start, at - start) + QStringLiteral("000")).left(3);
            msec = digits.toInt();
            i += n;
            break;
        }
        case 't': {
            const QString am = culture.amText(), pmText = culture.pmText();
            // 1 asks for the first letter of the designator, -1 for the whole of it. AM is tried
            // before PM, both without regard to case.
            const qsizetype len = n == 1 ? 1 : -1;
            if (text.mid(at, len < 0 ? am.size() : 1).compare(am.left(len < 0 ? am.size() : 1), Qt::CaseInsensitive) ==
                0) {
                pm = 0;
                at += len < 0 ? am.size() : 1;
            } else if (text.mid(at, len < 0 ? pmText.size() : 1)
                           .compare(pmText.left(len < 0 ? pmText.size() : 1), Qt::CaseInsensitive) == 0) {
                pm = 1;
                at += len < 0 ? pmText.size() : 1;
            } else return std::nullopt;
            i += n;
            break;
        }
        case 'z': {
            if (at >= text.size() || (text[at] != u'+' && text[at] != u'-')) return std::nullopt;
            const int sign = text[at] == u'-' ? -1 : 1;
            ++at;
            int hh = 0, mm = 0;
            if (!Digits(text, at, n == 1 ? 1 : 2, 2, hh)) return std::nullopt;
            if (n >= 3) {
                if (at >= text.size() || text[at] != u':') return std::nullopt;
                ++at;
                if (!Digits(text, at, 2, 2, mm)) return std::nullopt;
            }
            // Hours are held to 14 in both directions, as the widest offset in use is +14:00.
            if (hh > 14 || mm > 59) return std::nullopt;
            // The sign covers hours and minutes alike: -03:30 gives -(10800 + 1800) = -12600
            // seconds.
            offset = sign * (hh * 3600 + mm * 60);
            i += n;
            break;
        }
        case '\'':
        case '"': {
            qsizetype end = format.indexOf(c, i + 1);
            if (end < 0) end = format.size();
            const QString literal = format.mid(i + 1, end - i - 1);
            // Quoted text must match exactly, including case, unlike the names of days and months.
            if (text.mid(at, literal.size()) != literal) return std::nullopt;
            at += literal.size();
            i = end + 1;
            break;
        }
        case '\\':
        case '%':
            if (c == u'\\') {
                if (i + 1 >= format.size() || at >= text.size() || text[at] != format[i + 1]) return std::nullopt;
                ++at;
                i += 2;
            } else {
                i += 1;  // "%d" is the one-letter field d
            }
            break;
        case '/': {
            const QString sep = DateSeparator(culture);
            // Asks for the same separator that Custom prints for a slash, so that text formatted
            // with a culture can be read back with it.
            if (text.mid(at, sep.size()) != sep) return std::nullopt;
            at += sep.size();
            i += 1;
            break;
        }
        default:
            // Everything else in the pattern, such as blanks and colons, has to stand in the text
            // as it is.
            if (at >= text.size() || text[at] != c) return std::nullopt;
            ++at;
            i += 1;
            break;
        }
    }
    // The pattern is used up here, so text left over means that it does not fit.
    if (at != text.size()) return std::nullopt;
    if (twelveHour) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // Taking the remainder first sets 12 right: 12 AM gives 0, 12 PM gives 12 and 7 PM gives
        // 19. Without a designator the hour stays as read.
        if (pm >= 0) hour = (hour % 12) + (pm == 1 ? 12 : 0);
    } else if (pm == 1 && hour < 12) {
        // An H field with PM is raised only below 12, since 13 to 23 already name the afternoon.
        hour += 12;
    }
    QDate date;
    // A pattern with no date field means today. Once one was read, the missing ones become 1, so
    // "MM/yyyy" gives the first of the month.
    if (year < 0 && month < 0 && day < 0) date = QDate::currentDate();
    else date = QDate(year < 0 ? 1 : year, month < 0 ? 1 : month, day < 0 ? 1 : day);
    const QTime time(hour, minute, second, msec);
    // Turns away fields that have the right digits but name no real moment, such as 30 February or
    // minute 75.
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    // An offset fixes the instant, which is then told in local time; without one the fields
    // already are the local clock's.
    if (offset) return QDateTime(date, time, Qt::OffsetFromUTC, *offset).toLocalTime();
    return LocalClock(date, time);
}
