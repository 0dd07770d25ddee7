#pragma once
// The packaged country list and the Canadian and United States province and state lists
// ("CountryCodes.json"), in the order the address pickers show them.
#include "records/JsonMapping.h"

#include <QString>
#include <vector>

namespace Utils {
struct Country {
    QString CountryCode;  // "CA"
    QString CountryName;  // "Canada"
    APP_FIELDS(CountryCode, CountryName)
};

struct State {
    QString StateCode;
    QString StateName;
    APP_FIELDS(StateCode, StateName)
};

struct CountryAndStateData {
    std::vector<Utils::Country> Country;
    std::vector<Utils::State> CAStates;  // provinces and territories
    std::vector<Utils::State> USStates;
    APP_FIELDS(Country, CAStates, USStates)
};
}

APP_JSON_DECLARE(Utils::Country, Utils::State, Utils::CountryAndStateData)
