/*
 * Declares the session entry store that works directly on a DataManager. It holds a guarded
 * pointer and does not own the store, so one that is destroyed or was never given reads as null,
 * which the methods check for on each call.
 */
#pragma once
// The training scene entry's store over the persistent data store.
#include "session/entry/SessionEntryStore.h"

#include <QPointer>

class DataManager;

class DataManagerSessionEntryStore final : public SessionEntryStore {
public:
    explicit DataManagerSessionEntryStore(DataManager* data);

    ::TrainingSceneType LaunchMode() const override;
    void SetLaunchMode(::TrainingSceneType mode) override;
    void SetRenderingMode(const QString& text) override;
    void SaveAnaglyphPreset(const QString& preset) override;
    ::TrainingSceneType ModeAfterSetUp() const override;
    bool IsAssessment() const override;
    void SetCurrentSessionId(const QString& id) override;
    bool SetUpFirstSessionMode() override;
    void SetWarmUpValues(int targets, float duration, float speed) override;

private:
    QPointer<DataManager> _data;
};
