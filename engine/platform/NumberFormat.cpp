/*
 * Turns a number and a format string into text by way of decimal digits instead of floating-point
 * arithmetic. Format() tags the value with its Source, and FormatAny() tries NaN and infinities
 * first, then a standard letter format, then a custom pattern. The F, N, C, P, E and G formats
 * round the digits themselves and pass a small pattern through Plain() to the same FormatCustom()
 * that serves a caller's pattern. There SplitSections() and ParseSection() read the pattern and
 * Render() writes it. In a DecimalDigits the first `scale` digits stand before the point, so
 * changing `scale` multiplies by powers of ten.
 */
#include "engine/platform/NumberFormat.h"

#include "engine/platform/DecimalDigits.h"

#include <vector>

namespace {

enum class Kind { Zero, Hash, Point, Comma, Percent, Permille, Exponent, Literal };

struct Token {
    Kind kind;
    QString text;           // Literal
    bool plusSign = false;  // Exponent: "E+0" shows the sign of positive exponents
    int minDigits = 1;      // Exponent
};

// What one section asks for, counted ahead so that Render() needs a single walk over the tokens.
// "#,##0.0#" gives 4 integer placeholders, 1 required integer digit, 2 decimals, 1 required
// decimal and grouping.
struct Section {
    std::vector<Token> tokens;
    int intPlaceholders = 0;
    int minIntDigits = 0;
    int decimals = 0;
    int minDecimals = 0;
    bool grouping = false;
    int scaleShift = 0;  // powers of ten from %, per mille and scaling commas
    bool hasExponent = false;
    bool hasPlaceholder = false;
};

bool IsDigitPlaceholder(Kind k) { return k == Kind::Zero || k == Kind::Hash; }

// Splits at unquoted, unescaped ';'.
QStringList SplitSections(const QString& format)
{
    QStringList out;
    QString current;
    QChar quote;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            // Quotes and backslashes stay in the text, because ParseSection() still has to tell a
            // quoted "0" from a placeholder.
            current += c;
        } else if (c == u'\\' && i + 1 < format.size()) {
            current += c;
            current += format[++i];
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            current += c;
        } else if (c == u';') {
            out << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // Added even when empty, so there is at least one section, and "0;" yields two.
    out << current;
    return out;
}

// Works in two stages: characters become tokens, then the tokens are counted, since the meaning of
// a comma or a '#' depends on what stands around it.
Section ParseSection(const QString& format)
{
    Section s;
    auto literal = [&](const QString& text) {
        if (!s.tokens.empty() && s.tokens.back().kind == Kind::Literal) s.tokens.back().text += text;
        else s.tokens.push_back({Kind::Literal, text});
    };
    bool seenPoint = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'0' || c == u'#') {
            s.tokens.push_back({c == u'0' ? Kind::Zero : Kind::Hash, {}});
        } else if (c == u'.') {
            if (seenPoint) continue;  // only the first point counts
            seenPoint = true;
            s.tokens.push_back({Kind::Point, {}});
        } else if (c == u',') {
            s.tokens.push_back({Kind::Comma, {}});
        } else if (c == u'%') {
            s.tokens.push_back({Kind::Percent, {}});
        } else if (c == QChar(0x2030)) {
            s.tokens.push_back({Kind::Permille, {}});
        } else if ((c == u'E' || c == u'e') && !s.hasExponent) {
            qsizetype j = i + 1;
            bool plus = false;
            if (j < format.size() && (format[j] == u'+' || format[j] == u'-')) {
                plus = format[j] == u'+';
                ++j;
            }
            qsizetype zeros = j;
            while (zeros < format.size() && format[zeros] == u'0') ++zeros;
            // Without a zero behind it the letter is plain text, as in "0 Euro"; a sign skipped
            // above is read again as a literal on the next turn.
            if (zeros == j) {
                literal(QString(c));
                continue;
            }
            Token t{Kind::Exponent, QString(c)};
            t.plusSign = plus;
            t.minDigits = static_cast<int>(zeros - j);
            s.tokens.push_back(t);
            s.hasExponent = true;
            // The loop's own ++i then steps past the last exponent zero.
            i = zeros - 1;
        } else if (c == u'\\') {
            if (i + 1 < format.size()) literal(QString(format[++i]));
        } else if (c == u'\'' || c == u'"') {
            qsizetype end = format.indexOf(c, i + 1);
            // An unclosed quote runs to the end of the section.
            if (end < 0) end = format.size();
            literal(format.mid(i + 1, end - i - 1));
            i = end;
        } else {
            literal(QString(c));
        }
    }

    // Integer part: placeholders before the point; a comma between two of them groups,
    // commas right after the last one divide by 1000 each.
    qsizetype pointAt = -1;
    for (qsizetype i = 0; i < static_cast<qsizetype>(s.tokens.size()); ++i)
        if (s.tokens[i].kind == Kind::Point) {
            pointAt = i;
            break;
        }
    const qsizetype intEnd = pointAt < 0 ? static_cast<qsizetype>(s.tokens.size()) : pointAt;
    qsizetype firstDigit = -1, lastDigit = -1;
    for (qsizetype i = 0; i < intEnd; ++i) {
        if (s.tokens[i].kind == Kind::Exponent) break;
        if (IsDigitPlaceholder(s.tokens[i].kind)) {
            if (firstDigit < 0) firstDigit = i;
            lastDigit = i;
            ++s.intPlaceholders;
        }
    }
    bool zeroSeen = false;
    for (qsizetype i = 0; i < intEnd; ++i) {
        const Kind k = s.tokens[i].kind;
        if (k == Kind::Zero) zeroSeen = true;
        // From the first zero on, a '#' must show a digit too: "#0#" needs 2, so 5 prints as "05".
        if (zeroSeen && IsDigitPlaceholder(k)) ++s.minIntDigits;
        if (k == Kind::Comma && firstDigit >= 0 && i > firstDigit && i < lastDigit) s.grouping = true;
    }
    if (lastDigit >= 0) {
        // "0,," shifts by -6, so 1234567 prints as "1".
        for (qsizetype i = lastDigit + 1; i < intEnd && s.tokens[i].kind == Kind::Comma; ++i) s.scaleShift -= 3;
    }
    if (pointAt >= 0) {
        int index = 0;
        for (qsizetype i = pointAt + 1; i < static_cast<qsizetype>(s.tokens.size()); ++i) {
            if (s.tokens[i].kind == Kind::Exponent) break;
            if (IsDigitPlaceholder(s.tokens[i].kind)) {
                ++index;
                // The last zero sets the minimum: "0.0#" needs one decimal, "0.#0" needs two.
                if (s.tokens[i].kind == Kind::Zero) s.minDecimals = index;
            }
        }
        s.decimals = index;
    }
    // Each unquoted percent sign scales, wherever it stands in the section; quoted ones are
    // literals by now.
    for (const Token& t : s.tokens) {
        if (t.kind == Kind::Percent) s.scaleShift += 2;
        if (t.kind == Kind::Permille) s.scaleShift += 3;
    }
    s.hasPlaceholder = s.intPlaceholders > 0 || s.decimals > 0;
    return s;
}

// Expects digits that are already scaled and, unless the section has an exponent, already rounded.
// `d` comes by value because the exponent branch moves its point.
QString Render(const Section& s, DecimalDigits d, bool showSign, const QLocale& culture)
{
    int exponent = 0;
    if (s.hasExponent && !d.IsZero()) {
        // As many digits go before the point as there are integer placeholders: 12345 with
        // "0.00E+0" has scale 5, so the exponent is 4 and 1.2345 rounds to 1.23, giving "1.23E+4".
        const int intDigits = s.intPlaceholders > 0 ? s.intPlaceholders : 1;
        exponent = d.scale - intDigits;
        d.scale = intDigits;
        d.RoundToDecimals(s.decimals);
        // Rounding can carry into a new digit: 9.999 becomes 10.00, so the point moves back and
        // the text is "1.00E+1".
        if (d.scale > intDigits) {
            d.scale = intDigits;
            ++exponent;
        }
    }
    const int len = static_cast<int>(d.digits.size());

    QString intDigits;
    // Zeros fill up a number that has fewer digits than its scale. A scale of zero or below leaves
    // the integer part empty until minIntDigits asks for zeros.
    for (int i = 0; i < d.scale; ++i) intDigits += QChar(i < len ? d.digits[static_cast<std::size_t>(i)] : '0');
    while (intDigits.size() < s.minIntDigits) intDigits.prepend(u'0');
    // Decimals the value really has, then held between minDecimals and decimals. 0.05 is the digit
    // 5 with scale -1, hence 2.
    int fracShown = len - d.scale;
    if (fracShown > s.decimals) fracShown = s.decimals;
    if (fracShown < s.minDecimals) fracShown = s.minDecimals;
    if (fracShown < 0) fracShown = 0;

    const QString group = culture.groupSeparator();
    QString out;
    if (showSign) out += culture.negativeSign();
    const int D = static_cast<int>(intDigits.size());
    const int P = s.intPlaceholders;
    auto emitInt = [&](int j) {
        out += intDigits[j];
        const int remaining = D - 1 - j;
        // A separator goes in where a multiple of three digits is still to come: in 1234567 after
        // the 1 (6 left) and after the 4 (3 left).
        if (s.grouping && remaining > 0 && remaining % 3 == 0) out += group;
    };
    int intIndex = 0, fracIndex = 0;
    // Without integer placeholders the integer digits are written when the point comes: 12.5 with
    // ".00" gives "12.50".
    bool afterPoint = false, intFlushed = (P > 0);
    for (const Token& t : s.tokens) {
        switch (t.kind) {
        case Kind::Zero:
        case Kind::Hash:
            if (!afterPoint) {
                // Digits line up with the rightmost placeholder and the first one takes the
                // surplus: 12345 with "0-0" gives "1234-5". With too few digits `at` is negative
                // and the placeholder prints nothing.
                const int at = D - P + intIndex;
                if (intIndex == 0)
                    for (int j = 0; j <= at && j < D; ++j) emitInt(j);
                else if (at >= 0) emitInt(at);
                ++intIndex;
            } else {
                if (fracIndex < fracShown) {
                    // Negative positions are the zeros between the point and the first digit, as
                    // in 0.05.
                    const int pos = d.scale + fracIndex;
                    out += QChar(pos >= 0 && pos < len ? d.digits[static_cast<std::size_t>(pos)] : '0');
                }
                ++fracIndex;
            }
            break;
        case Kind::Point:
            if (!intFlushed) {
                for (int j = 0; j < D; ++j) emitInt(j);
                intFlushed = true;
            }
            afterPoint = true;
            // The point goes when no decimal follows: 3 with "0.##" is "3".
            if (fracShown > 0) out += culture.decimalPoint();
            break;
        case Kind::Comma: break;
        case Kind::Percent: out += culture.percent(); break;
        case Kind::Permille: out += QChar(0x2030); break;
        case Kind::Exponent: {
            out += t.text;
            if (exponent < 0) out += culture.negativeSign();
            else if (t.plusSign) out += culture.positiveSign();
            QString e = QString::number(exponent < 0 ? -exponent : exponent);
            while (e.size() < t.minDigits) e.prepend(u'0');
            out += e;
            break;
        }
        case Kind::Literal: out += t.text; break;
        }
    }
    return out;
}

// Picks the section by sign, then checks the choice again after rounding, because a small number
// may turn into zero. With "0;(0);none", -0.2 starts in the second section, rounds to 0 and prints
// "none"; with "0;(0)" it returns to the first and prints "0".
QString FormatCustom(const DecimalDigits& value, const QString& format, const QLocale& culture)
{
    const QStringList sections = SplitSections(format);
    int index = 0;
    // An empty section counts as absent, so -5 with "0;" uses the first section and prints "-5".
    if (value.negative && sections.size() >= 2 && !sections[1].isEmpty()) index = 1;
    if (value.IsZero() && sections.size() >= 3 && !sections[2].isEmpty()) index = 2;
    // Two passes are enough: a switch leads to the zero section, or to the first when there is
    // none, and neither of them switches again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Section s = ParseSection(sections[index]);
        DecimalDigits d = value;
        d.scale += s.scaleShift;
        // With an exponent, rounding has to wait until Render() has moved the point.
        if (!s.hasExponent) d.RoundToDecimals(s.decimals);
        if (d.IsZero() && index != 2 && sections.size() >= 3 && !sections[2].isEmpty()) {
            index = 2;
            continue;
        }
        if (d.IsZero() && index == 1) {
            index = 0;
            continue;
        }
        // The second section brings its own marking, such as brackets, so a minus is added in the
        // first one only, and not to a section of plain text.
        const bool sign = index == 0 && d.negative && !d.IsZero() && s.hasPlaceholder;
        return Render(s, d, sign, culture);
    }
    return Render(ParseSection(sections[0]), DecimalDigits{}, false, culture);
}

// Digits with the culture's separators: "1,234.50".
QString Plain(const DecimalDigits& d, int decimals, bool grouping, const QLocale& culture)
{
    QString pattern = grouping ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0) pattern += u'.' + QString(decimals, u'0');
    // The sign comes off here and is the caller's to add, which lets it be left out for a value
    // that rounded to zero.
    DecimalDigits magnitude = d;
    magnitude.negative = false;
    return FormatCustom(magnitude, pattern, culture);
}

// Goes by the ISO code, since currencies share symbols; a code not in the list gets 2.
int CurrencyDigits(const QLocale& culture)
{
    static const QStringList noMinor = {"JPY", "KRW", "VND", "CLP", "ISK", "PYG", "UGX"};
    return noMinor.contains(culture.currencySymbol(QLocale::CurrencyIsoCode)) ? 0 : 2;
}

bool SpacedPercent(const QLocale& culture)
{
    if (culture == QLocale::c()) return true;
    switch (culture.language()) {
    case QLocale::French:
    case QLocale::German:
    case QLocale::Spanish:
    case QLocale::Swedish:
    case QLocale::NorwegianBokmal:
    case QLocale::Finnish:
    case QLocale::Czech:
    case QLocale::Russian:
    case QLocale::Danish:
    case QLocale::Polish: return true;
    default: return false;
    }
}

// NaN is tested first and gets no sign; infinity is spelled out only in the C locale.
QString Specials(const DecimalDigits& d, const QLocale& culture)
{
    const bool invariant = culture == QLocale::c();
    if (d.nan) return QStringLiteral("NaN");
    const QString inf = invariant ? QStringLiteral("Infinity") : QString(QChar(0x221E));
    return d.negative ? culture.negativeSign() + inf : inf;
}

struct Standard {
    QChar letter;  // upper case
    // -1 means that none was given, so the letter's own default applies.
    int precision = -1;
    bool lower = false;
};

// Accepts one ASCII letter and up to nine digits, a number that fits an int. Other texts, such as
// "0.00", are left to the custom formatter; an empty format means "G".
bool ParseStandard(const QString& format, Standard& out)
{
    if (format.isEmpty()) {
        out = {u'G', -1, false};
        return true;
    }
    if (!format[0].isLetter() || format[0].unicode() > 127 || format.size() > 10) return false;
    const bool lower = format[0].isLower();
    if (format.size() == 1) {
        out = {format[0].toUpper(), -1, lower};
        return true;
    }
    bool ok = false;
    const int p = format.mid(1).toInt(&ok);
    // toInt() accepts a sign, so "E+3" has to be turned down here; it is then read as a custom
    // pattern.
    for (qsizetype i = 1; i < format.size(); ++i)
        if (!format[i].isDigit()) return false;
    if (!ok) return false;
    out = {format[0].toUpper(), p, lower};
    return true;
}

// Rounds before reading the exponent, so that a carry is counted: 9.996 with 2 decimals becomes
// 10.0 and prints as "1.00E+001" when three exponent digits are asked for. Setting the scale to 1
// leaves one digit before the point.
QString Scientific(DecimalDigits d, int decimals, bool upper, int minExponentDigits, const QLocale& culture)
{
    if (d.IsZero()) d.scale = 1;
    d.RoundToDigitCount(decimals + 1);
    const int exponent = d.IsZero() ? 0 : d.scale - 1;
    d.scale = 1;
    QString mantissa = Plain(d, decimals, false, culture);
    QString e = QString::number(exponent < 0 ? -exponent : exponent);
    while (e.size() < minExponentDigits) e.prepend(u'0');
    return (d.negative ? culture.negativeSign() : QString()) + mantissa + (upper ? u'E' : u'e') +
           (exponent < 0 ? culture.negativeSign() : culture.positiveSign()) + e;
}

// "G": plain digits unless the exponent is at least `limit` or below -4.
QString General(DecimalDigits d, int limit, bool upper, const QLocale& culture)
{
    if (d.IsZero()) return QStringLiteral("0");
    const int exponent = d.scale - 1;
    // 0.0001 has exponent -4 and stays plain, while 0.00001 becomes "1E-05". No digit is dropped
    // here; rounding is up to the caller.
    if (exponent >= limit || exponent < -4) {
        const int decimals = static_cast<int>(d.digits.size()) - 1;
        return Scientific(d, decimals, upper, 2, culture);
    }
    const int decimals = static_cast<int>(d.digits.size()) - d.scale;
    return (d.negative ? culture.negativeSign() : QString()) + Plain(d, decimals > 0 ? decimals : 0, false, culture);
}

enum class Source { Double, Float, Integer };

// Returns a null string when the letter is unknown or does not suit the value; FormatAny() then
// chooses another way.
QString FormatStandard(const Standard& f, double value, qint64 whole, Source source, const QLocale& culture)
{
    // `keep` counts decimals, or digits in all when `significant` is set; whole numbers ignore it.
    auto exact = [&](int keep, bool significant) {
        return source == Source::Integer ? DecimalDigits::FromInt64(whole)
                                         : DecimalDigits::FromDoubleExact(value, keep, significant);
    };
    const QChar letter = f.letter;
    const int p = f.precision;
    if (letter == u'D' || letter == u'X') {
        if (source != Source::Integer) return {};
        if (letter == u'D') {
            // Negating as unsigned covers the smallest qint64, whose magnitude 9223372036854775808
            // does not fit a qint64.
            QString digits = whole == 0
                                 ? QStringLiteral("0")
                                 : QString::fromStdString(std::to_string(whole < 0 ? 0 - static_cast<quint64>(whole)
                                                                                   : static_cast<quint64>(whole)));
            while (digits.size() < p) digits.prepend(u'0');
            // The padding does not count the sign: -42 with "D5" gives "-00042".
            return (whole < 0 ? culture.negativeSign() : QString()) + digits;
        }
        // The cast shows negative numbers in two's complement: -1 gives sixteen F's.
        QString hex = QString::number(static_cast<quint64>(whole), 16);
        if (!f.lower) hex = hex.toUpper();
        while (hex.size() < p) hex.prepend(u'0');
        return hex;
    }
    if (letter == u'F' || letter == u'N') {
        const int decimals = p < 0 ? 2 : p;
        DecimalDigits d = exact(decimals, false);
        d.RoundToDecimals(decimals);
        // The sign is decided after rounding, so -0.001 with "F2" gives "0.00".
        return (d.negative && !d.IsZero() ? culture.negativeSign() : QString()) +
               Plain(d, decimals, letter == u'N', culture);
    }
    if (letter == u'C') {
        const int decimals = p < 0 ? CurrencyDigits(culture) : p;
        DecimalDigits d = exact(decimals, false);
        d.RoundToDecimals(decimals);
        const bool negative = d.negative && !d.IsZero();
        // The culture places its symbol and sign; only the digits are ours.
        // Qt's negative shape is the accounting one, "($5.00)"; the sign goes in front instead.
        const QString shape = culture.toCurrencyString(1.0, culture.currencySymbol(), 0);
        // In US English the shape is "$1"; swapping the 1 for the digits turns 1234.5 into
        // "$1,234.50".
        const QString one = culture.toString(1);
        const qsizetype at = shape.indexOf(one);
        const QString digits = Plain(d, decimals, true, culture);
        const QString sign = negative ? culture.negativeSign() : QString();
        if (at < 0) return sign + culture.currencySymbol() + digits;
        return sign + QString(shape).replace(at, one.size(), digits);
    }
    if (letter == u'P') {
        const int decimals = p < 0 ? 2 : p;
        // Two more decimals are asked for because the scale then moves by two: 0.1234 with "P1"
        // becomes 12.34 and prints 12.3.
        DecimalDigits d = source == Source::Integer ? DecimalDigits::FromInt64(whole)
                                                    : DecimalDigits::FromDoubleExact(value, decimals + 2, false);
        if (!d.IsZero()) d.scale += 2;
        d.RoundToDecimals(decimals);
        const QString sep = SpacedPercent(culture)
                                ? (culture == QLocale::c() ? QStringLiteral(" ") : QString(QChar(0x00A0)))
                                : QString();
        return (d.negative && !d.IsZero() ? culture.negativeSign() : QString()) + Plain(d, decimals, true, culture) +
               sep + culture.percent();
    }
    if (letter == u'E') {
        const int decimals = p < 0 ? 6 : p;
        // One digit more than the decimals, for the one before the point.
        return Scientific(exact(decimals + 1, true), decimals, !f.lower, 3, culture);
    }
    if (letter == u'G' || letter == u'R') {
        const bool upper = true;
        // A qint64 has at most 19 digits, so a limit of 1000 rules out the exponent form.
        if (source == Source::Integer && (p <= 0 || letter == u'R'))
            return General(DecimalDigits::FromInt64(whole), 1000, upper, culture);
        if (letter == u'R' || p <= 0) {
            // A float arrives widened to double; casting it back loses nothing and gives the
            // float's own shorter text, "0.1" for 0.1f.
            const DecimalDigits d = source == Source::Float
                                        ? DecimalDigits::FromFloatShortest(static_cast<float>(value))
                                        : DecimalDigits::FromDoubleShortest(value);
            return General(d, 15, upper, culture);
        }
        // 1234 with "G2" rounds to 1200; its exponent 3 reaches the limit 2, so it prints as
        // "1.2E+03".
        DecimalDigits d = exact(p, true);
        d.RoundToDigitCount(p);
        return General(d, p, upper, culture);
    }
    return {};
}

QString FormatAny(double value, qint64 whole, Source source, const QString& format, const QLocale& culture)
{
    // Comes before the format is read, so these values print alike under every format.
    if (source != Source::Integer) {
        const DecimalDigits probe = DecimalDigits::FromDouble15(value);
        if (probe.nan || probe.infinite) return Specials(probe, culture);
    }
    Standard standard;
    if (ParseStandard(format, standard)) {
        QString text = FormatStandard(standard, value, whole, source, culture);
        // Null means "not handled", unlike an empty text. An unknown letter such as "Q" goes on to
        // the custom pattern and prints as itself.
        if (!text.isNull()) return text;
        if (standard.letter == u'D' || standard.letter == u'X')  // whole-number formats on a fraction
            return FormatStandard({u'G', -1, false}, value, whole, source, culture);
    }
    const DecimalDigits digits =
        source == Source::Integer ? DecimalDigits::FromInt64(whole) : DecimalDigits::FromDouble15(value);
    return FormatCustom(digits, format, culture);
}

}  // namespace

QString NumberFormat::Format(double value, const QString& format, const QLocale& culture)
{
    return FormatAny(value, 0, Source::Double, format, culture);
}

QString NumberFormat::Format(float value, const QString& format, const QLocale& culture)
{
    return FormatAny(static_cast<double>(value), 0, Source::Float, format, culture);
}

QString NumberFormat::Format(qint64 value, const QString& format, const QLocale& culture)
{
    // The double may lose digits above 2^53, but with Source::Integer the digits come from the
    // second argument alone.
    return FormatAny(static_cast<double>(value), value, Source::Integer, format, culture);
}
