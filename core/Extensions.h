#pragma once
// Shared conversions: the service's date text, lenient date reading, week and month steps,
// number and currency texts, and small text and list helpers. Stateless.
// "Current culture" is the default QLocale (set at start-up); each culture-dependent
// operation also takes the culture explicitly. Texts for the service use the invariant one.
#include "engine/core/Result.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

class ListContainer;
class QWidget;

class Extensions {
public:
    // 0001-01-01 00:00:00, the value of every unreadable date.
    static QDateTime MinDate();

    // "yyyy-MM-dd HH:mm:ss.fff zzz", invariant; a local time carries the device's real UTC
    // offset at that instant (daylight saving included).
    static QString ToStringAPI(const QDateTime& date);
    static QDateTime ToDateTimeAPI(const QString& text, bool convertToLocalTime);
    static bool TryToDateTime(const QString& text, QDateTime& date);
    static QDateTime ToUTCTime(const QString& text);
    static QString ToDateStringPretty(const QString& text, const QString& format);
    // Also the form for a date with offset: a fixed-offset QDateTime keeps its own offset.
    static QString ToDateStringPretty(const QDateTime& date, const QString& format);

    static QDateTime StartOfWeek(const QDateTime& dt, Qt::DayOfWeek startOfWeek);
    static QDateTime EndOfWeek(const QDateTime& dt, Qt::DayOfWeek startOfWeek);
    static QDateTime GetDateFromTargetDay(const QDateTime& previousDate, int targetDayOfMonth, int monthsToAdd);

    // "h:mm:ss" of a duration; hours count whole days too (90,000 s is 25:00:00).
    static QString ToStringTime(qint64 seconds);
    // `currency` + the amount in the culture's currency format without the culture's symbol.
    static QString ToCurrency(float value, const QString& currency, const QLocale& culture = QLocale());
    static QString ToDecimalFormat(double value, int decimalPlaces, int padding, bool isShowZero,
                                   const QLocale& culture = QLocale());
    static QString ToDecimalFormat(float value, int decimalPlaces, int padding, bool isShowZero,
                                   const QLocale& culture = QLocale());
    static int GetNumberOfDigits(qint64 value);
    static float GetMean(const std::vector<float>& values);

    // The element nearest to target (the earliest of equals) and its index; -1 for no elements.
    template <class T>
    static T GetClosestValueToTarget(const std::vector<T>& values, T target, int& index);

    static bool Contains(const QStringList& list, const QString& value, bool ignoreCase);
    // Fails with "Null string" for a null or empty text.
    static Result<QString> FirstCharToUpper(const QString& text, const QLocale& culture = QLocale());
    // The text after the first `from` and before the last `to`; fails when either is missing
    // or they overlap.
    static Result<QString> GetStringBetween(const QString& text, const QString& from, const QString& to);
    static Result<QString> GetStringBetween(const QString& text, QChar from, QChar to);

    // {"key": "value",...}: every value as quoted text (flags True/False), keys and values
    // escaped as JSON strings, entries in the given order.
    using Dictionary = QList<QPair<QString, QVariant>>;
    static QString ToJson(const Dictionary& dictionary);

    // List rows: row index of a list whose template makes its rows (the list convention).
    static QWidget* PoolFirstChild(ListContainer& list, int index);
    // Destroys children of container at the end of the frame: with keepChildrenAtStart those
    // from nbOfChildrenToKeep on (1 keeps a template, 0 empties it), else all but the last ones.
    static void ClearAllChildren(QWidget* container, int nbOfChildrenToKeep, bool keepChildrenAtStart);

    // Fisher-Yates from the front.
    template <class List>
    static void Shuffle(List& list, QRandomGenerator& random = *QRandomGenerator::global());

    // Records are value types, so a copy shares nothing observable with its source.
    template <class T>
    static T DeepClone(const T& record)
    {
        static_assert(std::is_copy_constructible_v<T>, "DeepClone needs a copyable record");
        return T(record);
    }
};

template <class T>
T Extensions::GetClosestValueToTarget(const std::vector<T>& values, T target, int& index)
{
    index = -1;
    if (values.empty()) return T{};
    index = 0;
    auto distance = [&](T v) { return std::abs(static_cast<double>(v) - static_cast<double>(target)); };
    double best = distance(values[0]);
    for (std::size_t i = 1; i < values.size(); ++i) {
        const double d = distance(values[i]);
        if (d < best) {
            best = d;
            index = static_cast<int>(i);
        }
    }
    return values[static_cast<std::size_t>(index)];
}

template <class List>
void Extensions::Shuffle(List& list, QRandomGenerator& random)
{
    const qint64 n = static_cast<qint64>(list.size());
    for (qint64 i = 0; i + 1 < n; ++i) {
        const qint64 r = random.bounded(i, n);  // i .. n-1
        using std::swap;
        swap(list[i], list[r]);
    }
}
