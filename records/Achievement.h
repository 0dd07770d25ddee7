#pragma once
// An achievement earned (or nearly earned) by a session, as the service sends it.
#include "records/JsonMapping.h"

struct Achievement {
    QString Name;
    QString Description;
    QString Icon;
    bool IsNear = false;
    APP_FIELDS(Name, Description, Icon, IsNear)
};

APP_JSON_DECLARE(Achievement)
