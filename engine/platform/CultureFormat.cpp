/*
 * Expands composite format strings in one walk: plain text and doubled braces are copied, and each
 * item is split into index, alignment and pattern. FormatArg then chooses the formatter by the
 * type the argument holds, and the text is padded and appended. Decimal only builds a pattern and
 * sends it down the same path.
 */
#include "engine/platform/CultureFormat.h"

#include "engine/platform/DateFormat.h"
#include "engine/platform/NumberFormat.h"

#include <vector>

QString CultureFormat::FormatArg(const Arg& arg, const QString& format, const QLocale& culture)
{
    if (const auto* v = std::get_if<qint64>(&arg)) return NumberFormat::Format(*v, format, culture);
    if (const auto* v = std::get_if<double>(&arg)) return NumberFormat::Format(*v, format, culture);
    if (const auto* v = std::get_if<float>(&arg)) return NumberFormat::Format(*v, format, culture);
    if (const auto* v = std::get_if<QDateTime>(&arg)) return DateFormat::Format(*v, format, culture);
    // Only text is left by now; it is returned as it is and the pattern plays no part.
    return std::get<QString>(arg);
}

QString CultureFormat::Composite(const QString& format, std::initializer_list<Arg> args, const QLocale& culture)
{
    const std::vector<Arg> list(args);
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'}') {
            // A doubled closing brace prints once; a single one is printed too.
            if (i + 1 < format.size() && format[i + 1] == u'}') ++i;
            out += c;
            continue;
        }
        if (c != u'{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == u'{') {
            out += c;
            ++i;
            continue;
        }
        const qsizetype end = format.indexOf(u'}', i + 1);
        if (end < 0) {
            out += format.mid(i);
            break;
        }  // an unclosed item stays as written
        // The item "1,-8:N0" gives index 1, alignment -8 (padded on the right to 8) and pattern
        // N0. The first colon ends the head, so later ones, as in HH:mm, stay in the pattern.
        const QString item = format.mid(i + 1, end - i - 1);
        // Done before the index is checked, so that an item that prints nothing is still consumed.
        i = end;
        const qsizetype colon = item.indexOf(u':');
        const QString head = colon < 0 ? item : item.left(colon);
        const QString spec = colon < 0 ? QString() : item.mid(colon + 1);
        const qsizetype comma = head.indexOf(u',');
        bool ok = false;
        const int index = (comma < 0 ? head : head.left(comma)).trimmed().toInt(&ok);
        int alignment = 0;
        if (comma >= 0) alignment = head.mid(comma + 1).trimmed().toInt();
        if (!ok || index < 0 || index >= static_cast<int>(list.size())) continue;
        QString text = FormatArg(list[static_cast<std::size_t>(index)], spec, culture);
        if (alignment > 0) text = text.rightJustified(alignment, u' ');
        else if (alignment < 0) text = text.leftJustified(-alignment, u' ');
        out += text;
    }
    return out;
}

QString CultureFormat::Decimal(double value, int decimalPlaces, int padding, bool isShowZero, const QLocale& culture)
{
    // Padding 3 with two decimal places gives {0:000.00} when isShowZero is set and {0:000.##}
    // when it is not.
    QString pattern(padding < 2 ? 1 : padding, u'0');
    pattern += u'.';
    pattern += QString(decimalPlaces > 0 ? decimalPlaces : 0, isShowZero ? u'0' : u'#');
    return Composite(QStringLiteral("{0:") + pattern + u'}', {value}, culture);
}
