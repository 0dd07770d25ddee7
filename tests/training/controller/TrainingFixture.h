#pragma once
// A training scene with a session controller on fake scene parts, the silent audio player,
// a temporary data folder and frames of 0.25 s (exact in binary, so timers add up exactly).
#include "engine/media/SilentAudioPlayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/training/controller/TrainingFakes.h"
#include "tests/training/recording/FakeRecordingServices.h"
#include "training/VXOEventManager.h"
#include "training/balls/ArenaBallSet.h"
#include "training/controller/ExecuteProtocol.h"
#include "training/recording/RecordedDataManager.h"

#include <QTemporaryDir>
#include <memory>

class TrainingFixture : public EngineFixture {
public:
    // Input, the packaged audio profiles and the silent player, game time at 1, the results
    // step's and the HUD's ways out onto the data store: what a training scene needs in a test;
    // the reset undoes it.
    static void InstallTrainingEnvironment(const QString& dataFolder);
    static void ResetTrainingEnvironment();

protected:
    static constexpr double Frame = 0.25;

    void SetUp() override;
    void TearDown() override;

    // Adds the controller to the scene (it starts on the next frame), on the fake data store
    // unless another is given.
    ExecuteProtocol& MakeProtocol(std::shared_ptr<TrainingDataStore> store = nullptr,
                                  QPointer<RecordedDataManager> recorder = {});
    SilentAudioPlayer& Audio();
    int PlayedCount(const QString& clipName);
    // Name of the current phase, "none" without one.
    QString StateName() const;
    // Steps frames until the phase is current; false after maxFrames.
    bool StepUntilState(const QString& name, int maxFrames = 400);
    // The trainee's choice in the answer phase.
    void Choose(const std::vector<int>& balls);
    void PressKey(Qt::Key key);
    // Puts the real balls behind the controller (before it starts), drawing from seed.
    ArenaBallSet& UseArena(quint32 seed = 1, ArenaGeometry geometry = {});
    // Chooses a ball as the pointer would, straight through the front of the arena.
    // Walls with colliders stop it; a ball hidden behind another is pressed directly.
    void Click(int ball);

    std::shared_ptr<FakeDataStore> data = std::make_shared<FakeDataStore>();
    std::shared_ptr<FakeHud> hud = std::make_shared<FakeHud>();
    std::shared_ptr<FakeBalls> balls = std::make_shared<FakeBalls>();
    std::shared_ptr<FakeWarmUp> warmUp = std::make_shared<FakeWarmUp>();
    std::shared_ptr<FakeProbe> probe = std::make_shared<FakeProbe>();
    std::shared_ptr<FakeSessionFlow> flow = std::make_shared<FakeSessionFlow>();
    std::shared_ptr<ArenaBallSet> arena;
    ExecuteProtocolPorts ports;
    QPointer<ExecuteProtocol> protocol;
    QTemporaryDir folder;
};
