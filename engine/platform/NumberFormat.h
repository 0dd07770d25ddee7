#pragma once
// .NET-style number format strings over a QLocale: standard ("C", "N0", "F2", "G", "P0",
// "D", "X", "R") and custom ("0.00", "0.##", "#,##0", "000.##", sections with ';').
// Custom formats round the value's 15 significant digits half away from zero, so 2.345
// with "0.00" gives 2.35; standard formats round the exact binary value, halves away from zero.
#include <QLocale>
#include <QString>
#include <QtGlobal>

class NumberFormat {
public:
    static QString Format(double value, const QString& format, const QLocale& culture);
    // Single precision: "G" and "R" print the shortest text that reads back as the same float.
    static QString Format(float value, const QString& format, const QLocale& culture);
    // Whole numbers keep every digit, also beyond 15 significant ones.
    static QString Format(qint64 value, const QString& format, const QLocale& culture);
};
