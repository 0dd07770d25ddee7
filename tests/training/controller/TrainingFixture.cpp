/*
 * Prepares silent audio, clean input and the installed stores for a training test, then builds a
 * controller wired to fakes. SetUp comes first, MakeProtocol next, and the test then steps frames.
 * UseArena replaces the fake balls with a real arena and needs the controller; Click needs that
 * arena. The other helpers set choices, press keys, count sounds and read the phase from the same
 * controller.
 */
#include "tests/training/controller/TrainingFixture.h"

#include "engine/input/Input.h"
#include "training/audio/AudioProfiles.h"
#include "engine/media/PersistentAudioHelper.h"
#include "training/hud/DataManagerTrainingExitStore.h"
#include "training/results/DataManagerResultsStore.h"
#include "training/states/IProtocolTrialStates.h"

void TrainingFixture::InstallTrainingEnvironment(const QString& dataFolder)
{
    Input::Install();
    Input::ResetForTests();
    qputenv("APP_ASSETS_DIR", QByteArray(APP_SOURCE_DIR "/assets"));
    AudioProfiles::Current() = AudioProfiles::Packaged();
    // Reset before the folder and the player factory are set, so that it cannot undo them.
    PersistentAudioHelper::ResetForTests();
    PersistentAudioHelper::SetDataFolder(dataFolder);
    PersistentAudioHelper::SetPlayerFactory([] { return std::make_unique<SilentAudioPlayer>(); });
    Time::SetTimeScale(1);
    ResultsStorePort::Install(std::make_shared<DataManagerResultsStore>());
    TrainingExitPort::Install(std::make_shared<DataManagerTrainingExitStore>());
}

void TrainingFixture::ResetTrainingEnvironment()
{
    ResultsStorePort::Reset();
    TrainingExitPort::Reset();
    PersistentAudioHelper::ResetForTests();
    Input::ResetForTests();
    Time::SetTimeScale(1);
}

void TrainingFixture::SetUp()
{
    EngineFixture::SetUp();
    InstallTrainingEnvironment(folder.path());
}

void TrainingFixture::TearDown()
{
    // The reverse of SetUp: the engine part ends while the stores and audio are still installed.
    EngineFixture::TearDown();
    ResetTrainingEnvironment();
}

ExecuteProtocol& TrainingFixture::MakeProtocol(std::shared_ptr<TrainingDataStore> store,
                                               QPointer<RecordedDataManager> recorder)
{
    auto* host = new EngineObject("Protocol", CurrentScene().Root());
    auto* p = Engine::AddComponent<ExecuteProtocol>(host);
    // Emptied first, so an arena from an earlier UseArena does not carry over to a new controller.
    ports = {};
    ports.dataStore = store ? std::move(store) : data;
    ports.hud = hud;
    ports.balls = balls;
    ports.warmUp = warmUp;
    ports.recorder = recorder;
    ports.probe = probe;
    ports.flow = flow;
    p->SetPorts(ports);
    protocol = p;
    return *p;
}

SilentAudioPlayer& TrainingFixture::Audio()
{
    // The cast relies on the factory set in InstallTrainingEnvironment, which makes only this
    // type.
    return static_cast<SilentAudioPlayer&>(PersistentAudioHelper::Instance()->Source());
}

int TrainingFixture::PlayedCount(const QString& clipName)
{
    int n = 0;
    for (const auto& p : Audio().Played()) n += p.clip.name == clipName ? 1 : 0;
    return n;
}

QString TrainingFixture::StateName() const
{
    if (!protocol || !protocol->CurrentState()) return "none";
    return protocol->CurrentState()->Name();
}

bool TrainingFixture::StepUntilState(const QString& name, int maxFrames)
{
    return StepUntil([&] { return StateName() == name; }, maxFrames, Frame);
}

void TrainingFixture::Choose(const std::vector<int>& chosen)
{
    // List and counter must agree, so both are set; no click takes place.
    protocol->UserTargetChoicesList = chosen;
    protocol->ClickCounter = static_cast<int>(chosen.size());
}

void TrainingFixture::PressKey(Qt::Key key)
{
    Input::InjectKeyDown(key);
    // The key is down for exactly one frame, which counts as play time like any other: in the
    // answer phase it adds 0.25 s.
    Step(Frame);
    Input::InjectKeyUp(key);
}

ArenaBallSet& TrainingFixture::UseArena(quint32 seed, ArenaGeometry geometry)
{
    arena = std::make_shared<ArenaBallSet>(*protocol, geometry);
    arena->SetSeed(seed);
    ports.balls = arena;
    // Hands over the ports kept by MakeProtocol again, with only the balls changed.
    protocol->SetPorts(ports);
    return *arena;
}

void TrainingFixture::Click(int ball)
{
    const QVector3D at = arena->TargetAt(ball).Position();
    const QVector3D camera = arena->Geometry().cameraPosition;
    // Another ball may hide this one from the camera: then press on it as if turned to it.
    if (arena->Raycast(camera, at - camera) == ball) arena->PointerDown(camera, at - camera);
    else arena->TargetAt(ball).OnPointerDown();
}
