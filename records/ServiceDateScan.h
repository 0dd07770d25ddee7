#pragma once

#include <QDate>
#include <QStringView>
#include <QTime>

#include <optional>

// The service writes run dates as "2024-03-05 14:07:09.042 +01:00". Reading that form with a
// regular expression costs more than the rest of a session's reading, so this scanner reads it
// (and its ISO 8601 cousins) by hand. It accepts only ASCII texts that the general reader's
// year-first pattern also accepts, with the same meaning; anything else is left to that reader.
struct ScannedServiceDate {
    QDate date;
    QTime time;                        // invalid when the clock part is out of range
    std::optional<int> offsetSeconds;  // none: a clock time without zone
};

// The text must already be trimmed. nullopt: not this form, ask the general reader.
std::optional<ScannedServiceDate> ScanServiceDate(QStringView text);
