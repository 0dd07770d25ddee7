#pragma once
// The address popup's country list and the Canadian and US province and state lists, read
// from the packaged "CountryCodes.json" the first time they are asked for and kept for the
// run. A file that is missing or does not parse leaves the lists empty (logged once).
#include "records/CountryData.h"

#include <optional>

namespace Utils {
class CountryHelper {
public:
    static const CountryAndStateData& Data();
    // The first entry whose code equals `code` exactly, or none.
    static std::optional<Country> GetCountryByCode(const QString& code);
    static std::optional<State> GetCAStateByCode(const QString& code);
    static std::optional<State> GetUSStateByCode(const QString& code);
    // The name a stored country or state code stands for; a text that is no code (a name
    // already, or unknown) comes back as it is. A state code is looked up in the country's list.
    static QString CountryNameOf(const QString& stored);
    static QString StateNameOf(const QString& countryName, const QString& stored);
};
}
