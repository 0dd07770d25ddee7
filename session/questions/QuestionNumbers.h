#pragma once
// Numbers of the value questions: shown in the current culture, answered in the invariant
// one (a "," already joins positions and dates in answers, and the statistics read them
// back), read from either.
#include <QString>

#include <optional>

namespace QuestionNumbers {
// Typed text: the current culture first, then the invariant one.
std::optional<double> ReadTyped(const QString& text);
// A stored answer: the invariant culture first, then the current one.
std::optional<double> ReadStored(const QString& text);
// "0.00", "0", "0.0" and the like, in the current culture.
QString Show(double value, const QString& pattern);
// The same pattern in the invariant culture.
QString Answer(double value, const QString& pattern);
// General decimal text, invariant: 2.5, 7, -0.25.
QString General(double value);
}
