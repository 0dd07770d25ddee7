/*
 * Looks up countries, provinces and states by code in lists that are loaded once, and turns stored
 * codes into names for display. The name functions trim the code, search, and fall back to the
 * stored text, so they accept names as well as codes. A country has to be resolved before its
 * state, since the state lookup goes by country name.
 */
#include "admin/billing/CountryHelper.h"

#include "core/data/DataManager.h"

#include <QDebug>

namespace Utils {
namespace {
template <class T, class Code>
std::optional<T> FirstWith(const std::vector<T>& list, const QString& code, Code codeOf)
{
    // A linear search; the entry is returned as a copy, so the caller holds no reference into the
    // list.
    for (const T& entry : list)
        if (codeOf(entry) == code) return entry;
    return std::nullopt;
}
}

const CountryAndStateData& CountryHelper::Data()
{
    // The initialiser runs once, even with several threads calling. A failed read is kept too:
    // there is no second try.
    static const CountryAndStateData data = [] {
        Result<CountryAndStateData> loaded = DataManager::LoadJSONData<CountryAndStateData>(QStringLiteral("CountryCodes.json"));
        if (!loaded) {
            qWarning().noquote() << "The country list could not be read:" << loaded.Error();
            return CountryAndStateData{};
        }
        return std::move(loaded).Value();
    }();
    return data;
}

std::optional<Country> CountryHelper::GetCountryByCode(const QString& code)
{
    return FirstWith(Data().Country, code, [](const Country& c) { return c.CountryCode; });
}

std::optional<State> CountryHelper::GetCAStateByCode(const QString& code)
{
    return FirstWith(Data().CAStates, code, [](const State& s) { return s.StateCode; });
}

std::optional<State> CountryHelper::GetUSStateByCode(const QString& code)
{
    return FirstWith(Data().USStates, code, [](const State& s) { return s.StateCode; });
}

QString CountryHelper::CountryNameOf(const QString& stored)
{
    const std::optional<Country> country = GetCountryByCode(stored.trimmed());
    return country ? country->CountryName : stored;
}

QString CountryHelper::StateNameOf(const QString& countryName, const QString& stored)
{
    const QString name = countryName.trimmed();
    std::optional<State> state;
    // Compares names, not codes: "CA" as the country reaches neither list, and the state comes
    // back as stored.
    if (name == QLatin1String("Canada")) state = GetCAStateByCode(stored.trimmed());
    else if (name == QLatin1String("United States")) state = GetUSStateByCode(stored.trimmed());
    return state ? state->StateName : stored;
}
}
