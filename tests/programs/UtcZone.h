#pragma once
// Local time is UTC for the length of a test, so the shown days do not depend on the machine.
#include <QByteArray>

#include <gtest/gtest.h>

#include <ctime>

class UtcZone : public testing::Test {
protected:
    void SetUp() override
    {
        _saved = qgetenv("TZ");
        _had = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "UTC");
        tzset();
    }
    void TearDown() override
    {
        if (_had) qputenv("TZ", _saved);
        else qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray _saved;
    bool _had = false;
};
