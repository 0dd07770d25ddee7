#pragma once
// The date patterns of the running culture (.NET-style), which QLocale cannot override.
// Start-up sets both to "dd-MMM-yyyy"; the long time pattern too, so a date printed in the
// general format shows the date twice. Until then they are the invariant culture's.
#include <QDateTime>
#include <QLocale>
#include <QString>

class CulturePatterns {
public:
    static QString ShortDatePattern();
    static QString LongTimePattern();
    static void SetShortDatePattern(const QString& pattern);
    static void SetLongTimePattern(const QString& pattern);
    static void Reset();

    // "d", "T" and "G" of the running culture.
    static QString FormatShortDate(const QDateTime& value, const QLocale& culture = QLocale());
    static QString FormatLongTime(const QDateTime& value, const QLocale& culture = QLocale());
    static QString FormatGeneral(const QDateTime& value, const QLocale& culture = QLocale());
};
