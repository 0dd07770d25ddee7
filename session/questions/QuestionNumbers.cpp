/*
 * Converts between doubles and text under two locales, the current one and the invariant one. Both
 * readers share Read and differ only in which locale is tried first; the writers differ in the
 * locale they format with.
 */
#include "session/questions/QuestionNumbers.h"

#include "engine/platform/CultureFormat.h"

#include <QLocale>

namespace {
std::optional<double> Read(const QString& text, const QLocale& first, const QLocale& second)
{
    // "1,5" in English is no 15: group separators never read.
    QLocale a = first, b = second;
    a.setNumberOptions(a.numberOptions() | QLocale::RejectGroupSeparator);
    b.setNumberOptions(b.numberOptions() | QLocale::RejectGroupSeparator);
    const QString trimmed = text.trimmed();
    bool ok = false;
    // With a German locale "2.5" fails here, as the point is a group separator there, and the
    // second locale then reads it as 2.5. Text neither can read gives no value, never a zero.
    double value = a.toDouble(trimmed, &ok);
    if (!ok) value = b.toDouble(trimmed, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}
}

std::optional<double> QuestionNumbers::ReadTyped(const QString& text)
{
    return Read(text, QLocale(), CultureFormat::Invariant());
}

std::optional<double> QuestionNumbers::ReadStored(const QString& text)
{
    return Read(text, CultureFormat::Invariant(), QLocale());
}

QString QuestionNumbers::Show(double value, const QString& pattern)
{
    return CultureFormat::FormatArg(value, pattern, QLocale());
}

QString QuestionNumbers::Answer(double value, const QString& pattern)
{
    return CultureFormat::FormatArg(value, pattern, CultureFormat::Invariant());
}

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 comes out as 0.3. Very large or very
// small values take exponent form.
QString QuestionNumbers::General(double value) { return CultureFormat::Invariant().toString(value, 'g', 15); }
