#pragma once
// The individual session page's texts: the run's date line (read as every statistics view
// reads service dates, then shown in the run's own offset, so the page and the session
// tooltip agree), the duration and targets with their plural, the scores and the mean
// response times written into the page's template.
#include "records/IndividualStatRecords.h"

#include <QLocale>
#include <QString>
#include <vector>

namespace IndividualStatsText {
// "MMM dd, yyyy h:mm TT zone"; empty when the date does not read.
QString DateLine(const IndividualStatSessionInfo& info, const QLocale& culture = QLocale());
QString Duration(int seconds);  // "1 second", "3 seconds"
QString Targets(int targets);   // "1 target", "3 targets"
QString AtMostTwoDecimals(double value, const QLocale& culture = QLocale());
// The template with every "0.00" replaced by `mean` with two decimals.
QString WithMean(const QString& templateText, double mean, const QLocale& culture = QLocale());
// The mean of the times at `positions` (positions outside the list ignored; none valid: 0),
// or of every time when `positions` is null.
double Mean(const std::vector<float>& times, const std::vector<int>* positions);
}
