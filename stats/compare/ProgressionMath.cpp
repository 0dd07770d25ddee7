/*
 * Stateless arithmetic for the progression graph. A demographic choice goes through BandFor to a
 * key, through Band to the values in the normative file, and through ExtendedBand to series long
 * enough for the sessions drawn, with the logarithmic fit supplying the added part. The other
 * functions average and count the users' sessions and turn a session count into a view, a scroll
 * offset and the report's list. SessionAverage indexes from 0, while the view and the report count
 * sessions from 1.
 */
#include "stats/compare/ProgressionMath.h"

#include <algorithm>
#include <cmath>

namespace ProgressionMath {
std::vector<double> GetLogarithmicTrendline(const std::vector<double>& knownY, const std::vector<double>& knownX,
                                            const std::vector<double>& newX)
{
    std::vector<double> out = knownY;
    const std::size_t n = std::min(knownY.size(), knownX.size());
    if (n == 0) return out;
    double sy = 0, sl = 0, syl = 0, sll = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double l = std::log(knownX[i]);
        sy += knownY[i];
        sl += l;
        syl += knownY[i] * l;
        sll += l * l;
    }
    const double dn = double(n);
    const double denominator = dn * sll - sl * sl;
    // One point (or points all at one x) has no slope: the band goes on flat at their mean.
    const double b = std::abs(denominator) > 1e-12 ? (dn * syl - sy * sl) / denominator : 0.0;
    const double a = (sy - b * sl) / dn;
    for (double x : newX) out.push_back(a + b * std::log(x));
    return out;
}

BandKey BandFor(const QString& gender, int minAge, int maxAge)
{
    BandKey key;
    key.gender = gender == QLatin1String("m") ? QStringLiteral("Male")
                 : gender == QLatin1String("f") ? QStringLiteral("Female")
                                                : QStringLiteral("All");
    // Pairs are matched whole, apart from the first case, which takes any lower age under 16. So
    // 35 can end one band and start the next, while 20 to 30 matches nothing and gives All.
    if (minAge < 16 && maxAge == 16) key.ages = QStringLiteral("Under16");
    else if (minAge == 16 && maxAge == 18) key.ages = QStringLiteral("_16_18");
    else if (minAge == 19 && maxAge == 21) key.ages = QStringLiteral("_19_21");
    else if (minAge == 22 && maxAge == 35) key.ages = QStringLiteral("_22_35");
    else if (minAge == 35 && maxAge == 65) key.ages = QStringLiteral("_35_65");
    else key.ages = QStringLiteral("All");
    return key;
}

// The result points into the file, so it is valid only while the file lives unchanged. A missing
// age band gives null and doesn't fall back to All.
const GetSessionsNormativeDataValues* Band(const GetSessionsNormativeData& file, const BandKey& key)
{
    const std::optional<GetSessionsNormativeDataAges>& ages =
        key.gender == QLatin1String("Male") ? file.Male : key.gender == QLatin1String("Female") ? file.Female : file.All;
    if (!ages) return nullptr;
    const std::optional<GetSessionsNormativeDataValues>* band = &ages->All;
    if (key.ages == QLatin1String("Under16")) band = &ages->Under16;
    else if (key.ages == QLatin1String("_16_18")) band = &ages->_16_18;
    else if (key.ages == QLatin1String("_19_21")) band = &ages->_19_21;
    else if (key.ages == QLatin1String("_22_35")) band = &ages->_22_35;
    else if (key.ages == QLatin1String("_35_65")) band = &ages->_35_65;
    return *band ? &**band : nullptr;
}

std::vector<std::vector<double>> ExtendedBand(const GetSessionsNormativeDataValues& band, int n)
{
    std::vector<std::vector<double>> out(3);
    const std::vector<float>* series[3] = {&band.Bottom, &band.Avg, &band.Top};
    const int known = int(band.Avg.size());
    for (int t = 0; t < 3; ++t) {
        std::vector<double> y(series[t]->begin(), series[t]->end());
        // A series that is already long enough is passed on whole, not cut to n.
        if (known >= n || y.empty()) {
            out[std::size_t(t)] = std::move(y);
            continue;
        }
        std::vector<double> x, newX;
        for (std::size_t i = 0; i < y.size(); ++i) x.push_back(double(i + 1));
        // The average's length decides where all three series go on: with 3 known values and n = 5
        // the new sessions are 4 and 5.
        for (int s = known + 1; s <= n; ++s) newX.push_back(double(s));
        out[std::size_t(t)] = GetLogarithmicTrendline(y, x, newX);
    }
    return out;
}

std::optional<double> SessionAverage(const std::vector<GetSessionsStatsResponseUsers>& users, int i)
{
    double sum = 0;
    int count = 0;
    for (const GetSessionsStatsResponseUsers& u : users) {
        // A user without this session is left out of the divisor too, so 10, 20 and a missing one
        // average 15, not 10.
        if (int(u.Sessions.size()) <= i) continue;
        sum += u.Sessions[std::size_t(i)].fNormAt4;
        ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / count;
}

int MostSessions(const std::vector<GetSessionsStatsResponseUsers>& users)
{
    int n = 0;
    for (const GetSessionsStatsResponseUsers& u : users) n = std::max(n, int(u.Sessions.size()));
    return n;
}

View ViewFor(int n)
{
    View v;
    if (n <= 0) {
        v.origin = 0;
        v.size = 1;
        return v;
    }
    // The size is a distance between sessions, one less than their number: 20 sessions span 19.
    // One or two sessions still get the width of three.
    v.size = double(std::min(std::max(n, 3), 20) - 1);
    v.scrollbar = n > 20;
    v.handle = v.scrollbar ? 19.0 / n : 1.0;
    return v;
}

// For 30 sessions the full value scrolls by 10, which moves the window from 1 to 20 onto 11 to 30.
// Up to 20 sessions the result is 0.
double ScrollingFor(double value, int n) { return std::clamp(value, 0.0, 1.0) * std::max(0, n - 20); }

std::vector<int> ReportSessionIndexes(int n)
{
    std::vector<int> out;
    // 25 sessions give 6 to 25; with none the loop doesn't run and the list is empty.
    for (int i = std::max(1, n - 19); i <= n; ++i) out.push_back(i);
    return out;
}
}
