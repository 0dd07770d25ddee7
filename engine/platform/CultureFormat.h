#pragma once
// One entry point for the .NET-style format strings used across the client: numbers and
// dates by pattern, and the composite form "{0:0.00}" / "Score {0} of {1:N0}".
// The culture is always given; Invariant() is the one for everything sent to the service.
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <initializer_list>
#include <variant>

class CultureFormat {
public:
    // The culture-independent culture: C conventions, English month and day names.
    static QLocale Invariant() { return QLocale::c(); }

    using Arg = std::variant<qint64, double, float, QString, QDateTime>;
    // "{index[,alignment][:format]}" items; "{{" and "}}" print braces. An item whose index
    // has no argument prints nothing rather than failing.
    static QString Composite(const QString& format, std::initializer_list<Arg> args, const QLocale& culture);
    static QString FormatArg(const Arg& arg, const QString& format, const QLocale& culture);
    // "{0:" + "0" x padding (at least one) + "." + ("0" or "#") x decimalPlaces + "}": digits
    // zero-filled to padding; exactly decimalPlaces decimals with isShowZero, else up to them.
    static QString Decimal(double value, int decimalPlaces, int padding, bool isShowZero, const QLocale& culture);
};
