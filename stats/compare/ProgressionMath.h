#pragma once
// The arithmetic of the progression graph, apart from any drawing: the logarithmic trend that
// extends a normative band past the file's sessions, the band a demographic choice takes,
// the per-session mean of the drawn users, and the horizontal view with its scrollbar.
#include "records/CompareStatsRecords.h"

#include <QString>
#include <vector>

namespace ProgressionMath {
// Least squares of y = a + b ln x over the known points: the known y in order, then the fit
// at each new x. One known value extends flat (the fit's denominator is 0); none gives nothing.
std::vector<double> GetLogarithmicTrendline(const std::vector<double>& knownY, const std::vector<double>& knownX,
                                            const std::vector<double>& newX);

// The band's place in the normative file: gender "m" Male, "f" Female, else All; ages (below
// 16, 16) Under16, (16, 18), (19, 21), (22, 35), (35, 65) their bands, any other pair All.
struct BandKey {
    QString gender;  // "Male", "Female", "All"
    QString ages;    // "Under16", "_16_18", ... "All"
    QString Name() const { return gender + '.' + ages; }
};
BandKey BandFor(const QString& gender, int minAge, int maxAge);
// The band in the file, or none when the file lacks it.
const GetSessionsNormativeDataValues* Band(const GetSessionsNormativeData& file, const BandKey& key);

// The band's three series (bottom, average, top) extended to n sessions where the average
// holds fewer values; an empty series stays empty.
std::vector<std::vector<double>> ExtendedBand(const GetSessionsNormativeDataValues& band, int n);

// The mean of fNormAt4 at session index i over the users that have more than i sessions;
// none when no user has.
std::optional<double> SessionAverage(const std::vector<GetSessionsStatsResponseUsers>& users, int i);
int MostSessions(const std::vector<GetSessionsStatsResponseUsers>& users);

// The horizontal view of N sessions: origin 1, size min(max(N, 3), 20) - 1; at most 20 in
// sight, a scrollbar past that with a handle of 19 / N. N = 0 shows 0 to 1.
struct View {
    double origin = 1;
    double size = 2;
    bool scrollbar = false;
    double handle = 1;
};
View ViewFor(int n);
// The chart's horizontal scrolling for a scrollbar value.
double ScrollingFor(double value, int n);

// The report's sessions: the last 20 (first = max(1, N - 19) to N).
std::vector<int> ReportSessionIndexes(int n);
}
