/*
 * Converts triggers to names and back, with the reverse lookup running on the forward switch so
 * that the names are written in one place.
 */
#include "core/tours/SequenceTrigger.h"

QString SequenceTriggerName(SequenceTrigger trigger)
{
    // There is no default case, so a compiler that checks switches can warn about an enumerator
    // without a name.
    switch (trigger) {
    case SequenceTrigger::Test: return QStringLiteral("Test");
    case SequenceTrigger::LoadEnduser: return QStringLiteral("LoadEnduser");
    case SequenceTrigger::LoadAdmin: return QStringLiteral("LoadAdmin");
    case SequenceTrigger::CompleteInitialBaseline: return QStringLiteral("CompleteInitialBaseline");
    case SequenceTrigger::RenderSettings: return QStringLiteral("RenderSettings");
    case SequenceTrigger::CompleteSession: return QStringLiteral("CompleteSession");
    case SequenceTrigger::StartSession: return QStringLiteral("StartSession");
    case SequenceTrigger::LoadPage: return QStringLiteral("LoadPage");
    case SequenceTrigger::EnableStatsPage: return QStringLiteral("EnableStatsPage");
    case SequenceTrigger::HowTo: return QStringLiteral("HowTo");
    case SequenceTrigger::UnlockFeature: return QStringLiteral("UnlockFeature");
    case SequenceTrigger::NewFeature: return QStringLiteral("NewFeature");
    }
    // Reached only by a value outside the enumerators: SequenceTrigger(42) gives "42".
    return QString::number(static_cast<int>(trigger));
}

std::optional<SequenceTrigger> SequenceTriggerFromName(const QString& name)
{
    // Tries the values from Test to NewFeature in turn, so "LoadPage" is found at 7 and "loadpage"
    // not at all, as the comparison is case-sensitive. The enumerators must stay consecutive, and
    // one added after NewFeature is not found until this bound moves.
    for (int i = int(SequenceTrigger::Test); i <= int(SequenceTrigger::NewFeature); ++i)
        if (SequenceTriggerName(SequenceTrigger(i)) == name) return SequenceTrigger(i);
    return std::nullopt;
}
