#pragma once
// What open training offers and decides, apart from its screen: the exercise types with their
// target and duration choices, the advice shown before a run, who may set the advanced timings
// and how the chosen values land in the exercise about to run.
#include "records/ExerciseRecords.h"
#include "records/SessionData.h"
#include "records/UserInfo.h"

#include <QString>
#include <optional>
#include <vector>

namespace OpenTrainingRules {

struct ExerciseType {
    QString name;  // matched to a session mode's Instance, ignoring case
    std::vector<int> targets;
    int defaultTargets = 0;
    std::vector<int> durations;  // seconds
    int defaultDuration = 0;
};

// The types in the order offered.
const std::vector<ExerciseType>& Types();

// The first session mode whose Instance equals `instance` ignoring case; none when absent.
const VXe* FindMode(const std::vector<VXe>& modes, const QString& instance);

inline const QString CoreAdvice = QStringLiteral(
    "It is recommended to clear 3 core sessions before doing a different type of session. Are you sure you "
    "want to proceed?");
inline const QString ConsecutiveAdvice = QStringLiteral(
    "It is recommended to follow your assigned program rather than doing consecutive open training sessions. "
    "Are you sure you want to proceed?");
inline const QString DualTaskAdvice = QStringLiteral(
    "It is recommended to clear at least 15 sessions before doing a dual task session. Are you sure you want "
    "to proceed?");

// The advice before a run of the mode `instance` (first match wins); empty: none. Only the
// last three sessions of the list (the service's order) are read, so the cost does not grow
// with the history.
QString Advice(const QString& instance, float initialBaseline, bool dualTask, const std::vector<SessionData>& sessions);

// Staff of an advanced organisation and advanced administrators may set the timings; so may
// an advanced administrator viewing this trainee's dashboard in the trainee's name.
bool ShowsAdvancedParams(const QString& role, const std::optional<UserInfo>& profile,
                         const std::optional<UserInfo>& administrator);

struct Advanced {
    float indexTime = 2.5f;
    float feedbackTime = 3;
    float startingSpeed = 1;
    bool isUserDefault = true;  // the mode's own starting speed
};

struct Choice {
    QString templateName;  // the type upper-cased
    int targets = 0;
    int duration = 0;
    bool dualTask = false;
    bool opticFlow = false;
    Advanced advanced;
};

// Writes the page's choices over what the data store resolved for the mode.
void ApplyChoice(CurrentExerciseData& exercise, const Choice& choice);

}
