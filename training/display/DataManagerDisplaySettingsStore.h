#pragma once
// The display settings' port onto DataManager: each call asks for the running store, which
// may not exist yet or any more.
#include "training/display/DisplaySettingsStore.h"

class DataManagerDisplaySettingsStore final : public DisplaySettingsStore {
public:
    void SetRenderingMode(const QString& mode) override;
    QString UserAnaglyphPreset() const override;
    void SetUserAnaglyphPreset(const QString& preset) override;
};
