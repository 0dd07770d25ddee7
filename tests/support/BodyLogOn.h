#pragma once
// Turns the request and reply body lines on for as long as it lives (they are off by
// default), so tests can check their masking.
#include <QLoggingCategory>

struct BodyLogOn {
    BodyLogOn() { QLoggingCategory::setFilterRules(QStringLiteral("vxo.api.body.info=true")); }
    ~BodyLogOn() { QLoggingCategory::setFilterRules(QString()); }
    BodyLogOn(const BodyLogOn&) = delete;
    BodyLogOn& operator=(const BodyLogOn&) = delete;
};
