#pragma once
// What the training scene's entry reads and writes of the data store: the launch mode and the
// hand-over fields around it, as plain values. The scene builder makes it over the data store
// it is given (DataManagerSessionEntryStore); tests do the same over a store of their own.
#include "records/TrainingSceneType.h"

#include <QString>

class SessionEntryStore {
public:
    virtual ~SessionEntryStore() = default;
    virtual ::TrainingSceneType LaunchMode() const = 0;
    virtual void SetLaunchMode(::TrainingSceneType mode) = 0;
    // The configuration's display mode ("2D", "Anaglyph", "Active 3D"); nothing is sent.
    virtual void SetRenderingMode(const QString& text) = 0;
    // The profile's preset, saved on the write hub so that a scene change does not cut it off.
    virtual void SaveAnaglyphPreset(const QString& preset) = 0;
    // The launch mode after the display set-up: the demo for a newcomer at program position 1.
    virtual ::TrainingSceneType ModeAfterSetUp() const = 0;
    // The trainee's current program is an assessment.
    virtual bool IsAssessment() const = 0;
    virtual void SetCurrentSessionId(const QString& id) = 0;
    // Readies the next session's first group's first session mode; false when there is none.
    virtual bool SetUpFirstSessionMode() = 0;
    // The warm-up's own targets, trial seconds and starting speed.
    virtual void SetWarmUpValues(int targets, float duration, float speed) = 0;
};
