#pragma once
// The moments at which a screen may ask the service for a guided tour. The service receives
// the name, never the number.
#include <QString>

#include <optional>

enum class SequenceTrigger {
    Test = 0,
    LoadEnduser = 1,
    LoadAdmin = 2,
    CompleteInitialBaseline = 3,
    RenderSettings = 4,
    CompleteSession = 5,
    StartSession = 6,
    LoadPage = 7,
    EnableStatsPage = 8,
    HowTo = 9,
    UnlockFeature = 10,
    NewFeature = 11,
};

QString SequenceTriggerName(SequenceTrigger trigger);
// The trigger of that name, exactly as the service writes it; none for any other text.
std::optional<SequenceTrigger> SequenceTriggerFromName(const QString& name);
