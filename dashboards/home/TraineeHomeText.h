#pragma once
// The trainee home's texts: the welcome name, the headline figures, the assessment summary
// and the next session's line. Numbers are written with the invariant culture, so the labels
// (which the progress report copies) read the same in every language.
#include "records/DashboardRecords.h"
#include "records/ExerciseRecords.h"

#include <QString>
#include <optional>

namespace TraineeHomeText {
// Upper case, blanks around removed; past 30 characters cut to 30 and "...".
QString WelcomeName(const QString& firstName);
// "N/A" for 0, else the whole part and "%".
QString Improvement(float value);
// "0.00".
QString Score(float value);
// The general number format: 30 gives "30", 1.5 gives "1.5".
QString General(double value);
// "<caption>:  N/A" for 0, else "<caption>:  0.00".
QString Baseline(const QString& caption, float value);
// The assessment's three tooltip lines.
QString AssessmentTooltip(const AssessmentData& assessment);
// The first session group offers at least one session mode.
bool IsVXeAvailable(const std::optional<CurrentSessionInfo>& next);
// The coloured line of the next session.
QString CurrentSession(const std::optional<CurrentSessionInfo>& next);
// The start lock is closed for an inactive account or when no session mode is on offer.
bool IsStartLocked(const QString& accountStatus, const std::optional<CurrentSessionInfo>& next);
inline const QString StartLockedText = QStringLiteral("Your account is disabled");
}
