#pragma once
// The audio level choice of the settings screen: three toggles, one per level.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"  // Toggle.h holds a QPointer to it

#include <QPointer>

class AudioSettingHelper : public Behaviour {
    Q_OBJECT
public:
    QPointer<Toggle> ToggleDigital;
    QPointer<Toggle> ToggleClassic;
    QPointer<Toggle> ToggleMute;

    // Bound to the toggles: makes the level current and saves it.
    void SetAudioSettings(int level);

protected:
    void Start() override;
};
