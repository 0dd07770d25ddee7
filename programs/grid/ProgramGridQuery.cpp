#include "programs/grid/ProgramGridQuery.h"

#include "core/Extensions.h"
#include "engine/platform/DateTextParser.h"

#include <QCollator>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace {
bool KeepType(const GetOrgProgramsResponseVXP& program, int type)
{
    const bool core = program.Category == QLatin1String("core");
    const bool baseline = program.Category == QLatin1String("baseline");
    switch (type) {
    case 0: return core;
    case 1: return baseline;
    case 2: return !core && !baseline;
    default: return true;
    }
}

bool KeepArchive(const GetOrgProgramsResponseVXP& program, int archive)
{
    switch (archive) {
    case 1: return !program.bDeleted;
    case 2: return program.bDeleted;
    default: return true;
    }
}

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's days_from_civil).
qint64 DaysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = int(y - era * 400);
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The service's own form "yyyy-MM-dd HH:mm:ss.fff zzz" read straight to an instant, without
// building dates and times; nothing for any other text, which the lenient parser reads.
std::optional<qint64> ServiceTextInstant(const QString& t)
{
    if (t.size() != 30) return std::nullopt;
    const QChar* c = t.constData();
    const auto num = [c](int at, int digits) {
        int value = 0;
        for (int i = at; i < at + digits; ++i) {
            const char16_t u = c[i].unicode();
            if (u < u'0' || u > u'9') return -1;
            value = value * 10 + (u - u'0');
        }
        return value;
    };
    if (c[4] != u'-' || c[7] != u'-' || c[10] != u' ' || c[13] != u':' || c[16] != u':' || c[19] != u'.' ||
        c[23] != u' ' || (c[24] != u'+' && c[24] != u'-') || c[27] != u':')
        return std::nullopt;
    const int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), s = num(17, 2),
              ms = num(20, 3), oh = num(25, 2), om = num(28, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0 || ms < 0 || oh < 0 || om < 0) return std::nullopt;
    if (!QDate::isValid(y, mo, d) || h > 23 || mi > 59 || s > 59 || oh > 23 || om > 59) return std::nullopt;
    const qint64 offset = (oh * 3600 + om * 60) * (c[24] == u'-' ? -1 : 1);
    return ((DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s - offset) * 1000) + ms;
}

// The creation instant of a service date text, as its local time would give it; an unreadable
// date, and the minimum date of default programs, sort as the earliest. Only the instant
// matters for ordering, so the costly conversion to local time is left to the tile's text.
qint64 CreationKey(const QString& text)
{
    constexpr qint64 earliest = std::numeric_limits<qint64>::min();
    if (text.size() == 30 && text.startsWith(QLatin1String("0001-"))) return earliest;
    if (const std::optional<qint64> instant = ServiceTextInstant(text)) return *instant;
    const auto parsed = DateTextParser::Parse(text);
    if (!parsed || !parsed->date.isValid() || parsed->date.year() <= 1) return earliest;
    const QDateTime at = parsed->offsetSeconds
                             ? QDateTime(parsed->date, parsed->time, Qt::OffsetFromUTC, *parsed->offsetSeconds)
                             : QDateTime(parsed->date, parsed->time, Qt::UTC);  // no offset: written in UTC
    return at.isValid() ? at.toMSecsSinceEpoch() : earliest;
}

// Sorts `shown` by one key per program, computed once.
template <class Key, class Less>
void SortByKey(std::vector<ProgramPtr>& shown, Key key, Less less)
{
    using K = decltype(key(*shown.front()));
    std::vector<K> keys;
    keys.reserve(shown.size());
    for (const auto& program : shown) keys.push_back(key(*program));
    std::vector<std::size_t> order(shown.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return less(keys[a], keys[b]); });
    std::vector<ProgramPtr> sorted;
    sorted.reserve(shown.size());
    for (std::size_t at : order) sorted.push_back(std::move(shown[at]));
    shown = std::move(sorted);
}
}  // namespace

std::vector<ProgramPtr> SelectPrograms(const std::vector<ProgramPtr>& catalogue, const ProgramGridChoices& choices,
                                       const QLocale& culture)
{
    const QString search = choices.search.toLower();
    std::vector<ProgramPtr> shown;
    shown.reserve(catalogue.size());
    for (const auto& program : catalogue) {
        if (!program || !KeepType(*program, choices.type) || !KeepArchive(*program, choices.archive)) continue;
        if (!search.isEmpty() && !program->sTitle.toLower().contains(search)) continue;
        shown.push_back(program);
    }
    if (shown.size() < 2) return shown;
    const auto date = [](const GetOrgProgramsResponseVXP& p) { return CreationKey(p.CreatedOn); };
    QCollator collator(culture);
    const auto title = [&](const GetOrgProgramsResponseVXP& p) { return collator.sortKey(p.sTitle); };
    switch (choices.sort) {
    case 0: SortByKey(shown, date, std::greater<>()); break;
    case 1: SortByKey(shown, date, std::less<>()); break;
    case 2: SortByKey(shown, title, [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; }); break;
    case 3: SortByKey(shown, title, [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) > 0; }); break;
    default: break;
    }
    return shown;
}

ProgramTileLook TileLook(const GetOrgProgramsResponseVXP& program, bool advancedAdmin)
{
    ProgramTileLook look;
    look.dateText = program.IsDefault
                        ? QStringLiteral("Default Program")
                        : QLocale::c().toString(Extensions::ToDateTimeAPI(program.CreatedOn, true),
                                                QStringLiteral("d MMMM yyyy"));
    const bool mayChange = advancedAdmin && !program.IsDefault;
    look.showEdit = mayChange;
    look.showArchive = mayChange;
    look.restore = mayChange && program.bDeleted;
    return look;
}
