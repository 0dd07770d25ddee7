#pragma once
// The help tiles that the service hands over in place of the user-guide address: a JSON list
// of tiles, each with an icon name, a label, an address and the dashboard it is meant for.
#include "records/JsonMapping.h"

#include <optional>
#include <vector>

struct HelpSquareData {
    QString icon;
    QString url;
    QString name;
    std::optional<QString> role;  // "admin" or "enduser"; absent: both dashboards
    APP_FIELDS(icon, url, name, role)
};

struct HelpSquaresData {
    std::vector<HelpSquareData> squares;
    APP_FIELDS(squares)
};

APP_JSON_DECLARE(HelpSquareData, HelpSquaresData)
