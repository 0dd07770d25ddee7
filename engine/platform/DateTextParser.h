#pragma once
// Lenient reading of date texts as the invariant culture writes them: the service text
// "2024-03-05 14:07:09.042 +01:00", ISO 8601 ("2024-03-05T14:07:09Z", with or without a
// time, fractions or an offset), month-day-year ("03/05/2024 2:07:09 PM") and dates with
// month names ("05-Mar-2024", "March 5, 2024", "Tue, 05 Mar 2024 14:07:09 GMT").
// Blanks around the text are allowed. Nothing else is guessed.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

struct ParsedDateText {
    QDate date;
    QTime time;                        // midnight when the text has no time
    std::optional<int> offsetSeconds;  // set when the text names its offset ("Z" is 0)
};

class DateTextParser {
public:
    static std::optional<ParsedDateText> Parse(const QString& text, const QLocale& culture = QLocale::c());
};
