#pragma once
// What the display settings read from and write to the session's data store: the configured
// rendering mode and the profile's anaglyph preset. DataManagerDisplaySettingsStore connects it
// to DataManager and app/ installs it (DisplaySettingsPort); the defaults keep nothing.
#include "engine/core/Port.h"

#include <QString>

class DisplaySettingsStore {
public:
    virtual ~DisplaySettingsStore() = default;
    // The display switch writes its mode back into the configuration.
    virtual void SetRenderingMode(const QString&) {}
    // AnaglyphPreset of the profile; empty without one. The setter records a saved choice.
    virtual QString UserAnaglyphPreset() const { return {}; }
    virtual void SetUserAnaglyphPreset(const QString&) {}
};

using DisplaySettingsPort = Port<DisplaySettingsStore>;
