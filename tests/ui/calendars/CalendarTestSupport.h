/*
 * Gives calendar tests a clock and a session list held in memory. SetUp switches the default
 * locale to US English and installs one sources object, which calendars reach through
 * CalendarSourcesPort; TearDown undoes this in reverse order. SetSessions changes that installed
 * object, so it can be called only after SetUp.
 */
#pragma once
// Calendars on a fixed "now" (Wednesday 12 March 2025, 10:30) and given session dates.
#include "tests/ui/UiFixture.h"
#include "ui/calendars/CalendarSources.h"

#include <QLocale>

struct FixedCalendarSources : CalendarSources {
    QDateTime now = QDateTime(QDate(2025, 3, 12), QTime(10, 30));
    std::shared_ptr<const SessionRunDates> sessions = std::make_shared<const SessionRunDates>();
    QDateTime Now() const override { return now; }
    std::shared_ptr<const SessionRunDates> Sessions() const override { return sessions; }
};

class CalendarFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        savedLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        sources = std::make_shared<FixedCalendarSources>();
        CalendarSourcesPort::Install(sources);
        screen->show();
    }
    void TearDown() override
    {
        CalendarSourcesPort::Reset();
        QLocale::setDefault(savedLocale);
        UiFixture::TearDown();
    }
    void SetSessions(const std::vector<QDateTime>& dates)
    {
        // Puts a new list in place, so a holder of the old one keeps it unchanged.
        sources->sessions = std::make_shared<const SessionRunDates>(dates);
    }
    std::shared_ptr<FixedCalendarSources> sources;
    QLocale savedLocale;
};
