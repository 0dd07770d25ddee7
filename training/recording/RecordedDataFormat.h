#pragma once
// The texts made from a recorded session: the flat answer objects of the questionnaire
// results, the captured-data record and the CSV of the session. Numbers are written in
// the invariant culture so the texts read the same on every device.
#include "records/CapturedData.h"
#include "training/recording/RecordedData.h"

#include <QDateTime>
#include <QTimeZone>

class RecordedDataFormat {
public:
    // One member of a flat object, with its trailing ", ": "key":"value", . Both texts are
    // escaped as JSON strings, so quotes and line breaks stay inside the member.
    static QString CreateJSONObject(const QString& key, const QString& value);
    // {"pre_x":"a", "post_y":"b"}: pre-session answers first; none give {}.
    static QString FormatEADAnswers(const std::vector<EADAnswer>& pre, const std::vector<EADAnswer>& post);
    // Three members per probe answer, then "VXTANumCorrect" and "VXTANumQuestions".
    static QString FormatVXTAAnswers(const std::vector<VXTAAnswer>& answers);
    // Fills Answers (and VXTA at the exercise level) of each questionnaire level present.
    static void FormatAnswerTexts(RecordedData& data);
    // Writes the session values into the session record itself; its trials stay as written.
    static void CompleteSessionRecord(RecordedData& data);
    // A copy of the session record with the session values written in.
    static CapturedData FormatCapturedData(const RecordedData& data);
    // Header, one line per trial, and the "Results" line last without a line end.
    static QString GetSessionDataCSV(const std::vector<TrialData>& sessions);

    // The initials of the zone's standard name ("Central European Standard Time" -> "CEST"),
    // else its base UTC offset at `at` as "+01:00", else "N/A"; each fallback logs why.
    static QString TimeZoneText(const QTimeZone& zone, const QDateTime& at);
    static QString TimeZoneInitials(const QString& displayName);

    // Shortest round-trip digits, never an exponent; a double holding a float prints as it.
    static QString InvariantNumber(double value);
};
