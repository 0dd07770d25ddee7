/*
 * Holds the decisions of the open-training page as plain functions over their arguments, with no
 * widget or store access. The page uses Types and FindMode to build its choices, Advice before a
 * run and ApplyChoice last, on the exercise that is about to start. Nothing is kept between calls
 * except the fixed type table.
 */
#include "session/open/OpenTrainingRules.h"

namespace OpenTrainingRules {

namespace {
constexpr int kDualTaskSessions = 15;
constexpr int kConsecutiveOpenRuns = 3;

// The last three sessions were all open training (fewer than three: no).
bool ConsecutiveOpenTraining(const std::vector<SessionData>& sessions)
{
    // Also keeps end() - 3 from pointing before the start of a short list.
    if (sessions.size() < std::size_t(kConsecutiveOpenRuns)) return false;
    for (auto it = sessions.end() - kConsecutiveOpenRuns; it != sessions.end(); ++it)
        if (!it->bOpenTraining) return false;
    return true;
}
}

const std::vector<ExerciseType>& Types()
{
    static const std::vector<int> durations{6, 7, 8};
    // Built at the first call and kept for the life of the program, so callers may hold the
    // returned reference.
    static const std::vector<ExerciseType> types{
        {QStringLiteral("Core"), {1, 2, 3, 4}, 4, durations, 8},
        {QStringLiteral("Sustain"), {1, 2, 3, 4}, 4, durations, 8},
        {QStringLiteral("Overload"), {1, 2, 3, 4}, 4, durations, 8},
        {QStringLiteral("Stamina"), {1, 2, 3, 4}, 4, durations, 8},
        {QStringLiteral("Dynamic"), {1, 2, 3, 4}, 4, durations, 8},
        {QStringLiteral("Selective"), {2, 3}, 3, durations, 8},
        {QStringLiteral("Distribute"), {2, 3, 4}, 4, durations, 8},
    };
    return types;
}

const VXe* FindMode(const std::vector<VXe>& modes, const QString& instance)
{
    const QString wanted = instance.toLower();
    // The result points into the caller's list and is valid only until that list changes or goes
    // away.
    for (const VXe& mode : modes)
        if (mode.Instance.toLower() == wanted) return &mode;
    return nullptr;
}

QString Advice(const QString& instance, float initialBaseline, bool dualTask, const std::vector<SessionData>& sessions)
{
    // This test comes first: Dynamic with a baseline of 0 gets the core advice even with a dual
    // task and no sessions.
    if (instance.compare(QLatin1String("core"), Qt::CaseInsensitive) != 0 && initialBaseline == 0) return CoreAdvice;
    // With 14 sessions the advice appears, with 15 it does not.
    if (dualTask && sessions.size() < std::size_t(kDualTaskSessions)) return DualTaskAdvice;
    return ConsecutiveOpenTraining(sessions) ? ConsecutiveAdvice : QString();
}

bool ShowsAdvancedParams(const QString& role, const std::optional<UserInfo>& profile,
                         const std::optional<UserInfo>& administrator)
{
    // Without a profile the role alone grants nothing, and the answer rests on the administrator
    // record.
    if (profile && ((role != QLatin1String("END_USER") && profile->OrgIsAdvanced) || profile->AdvancedAdmin))
        return true;
    return administrator && administrator->AdvancedAdmin;
}

void ApplyChoice(CurrentExerciseData& exercise, const Choice& choice)
{
    exercise.VXeTemplate = choice.templateName;
    exercise.iTargets = choice.targets;
    exercise.fTrialDuration = float(choice.duration);
    // Zero stands for "not set" and becomes 2.5 s; the feedback time below likewise becomes 3 s.
    // An entered 0.5 is kept.
    exercise.fIndexDuration = choice.advanced.indexTime == 0 ? 2.5f : choice.advanced.indexTime;
    // The optic-flow switch can stay on after the dual task is turned off, so both are required.
    exercise.bOpticFlow = choice.dualTask && choice.opticFlow;
    exercise.fOpticFlowSpeed = 1;
    exercise.fAnswerDuration = choice.advanced.feedbackTime == 0 ? 3.0f : choice.advanced.feedbackTime;
    // With the default kept, fSpeedOverride is left as it was and the popup's starting speed is
    // ignored.
    if (!choice.advanced.isUserDefault) exercise.fSpeedOverride = choice.advanced.startingSpeed;
}

}
