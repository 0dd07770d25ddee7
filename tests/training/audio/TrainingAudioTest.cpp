/*
 * Checks which clip belongs to a speed, that the packaged clips exist on disk, and how the audio
 * level is loaded, saved and applied. The level tests run the real helper on a silent player that
 * records what it is asked to play, with a temporary folder holding the level file. The helper is
 * static state shared by all tests, so it is reset around each of them. Folder and player factory
 * have to be set before the helper starts, since the level file is read at that point.
 */
#include "engine/media/SilentAudioPlayer.h"
#include "tests/support/EngineFixture.h"
#include "training/audio/AudioProfiles.h"
#include "engine/media/PersistentAudioHelper.h"

#include <QFile>
#include <QTemporaryDir>

struct SpeedRow {
    double speed;
    // Doubles as the expected result for speeds that have no clip: the lookup then returns a clip
    // with an empty name.
    const char* clip;  // "" for none
};

class SpeedAudio : public ::testing::TestWithParam<SpeedRow> {};

TEST_P(SpeedAudio, ClipOfTheSpeedToOneDecimal)
{
    const TrainingAudioProfile profile = TrainingAudioProfile::FromFolders("/cues", "/speeds");
    const AudioClip clip = profile.GetSpeedAudio(GetParam().speed);
    EXPECT_EQ(clip.name, QString(GetParam().clip));
}

// The speed is rounded to tenths before the range is checked: 6.04 still becomes 6.0, the top
// clip, while 6.05 becomes 6.1 and has none. In the same way -0.04 rounds to zero and is accepted.
// NaN and 1e300 do not fit an int, so they have to be turned away before any conversion to one.
INSTANTIATE_TEST_SUITE_P(
    Rows, SpeedAudio,
    ::testing::Values(SpeedRow{0.0, "speed_0_0"}, SpeedRow{0.04, "speed_0_0"}, SpeedRow{0.05, "speed_0_1"},
                      SpeedRow{2.25, "speed_2_3"},                        // 22.5 rounds away from zero
                      SpeedRow{static_cast<double>(2.35f), "speed_2_4"},  // the float's decimal, not 2.3499999
                      SpeedRow{1.58, "speed_1_6"}, SpeedRow{6.04, "speed_6_0"}, SpeedRow{6.05, ""}, SpeedRow{6.2, ""},
                      SpeedRow{-0.5, ""}, SpeedRow{-0.04, "speed_0_0"}, SpeedRow{std::nan(""), ""},
                      SpeedRow{1e300, ""}));

TEST(TrainingAudioProfile, PackagedSetsHaveEveryClipOnDisk)
{
    // Set before Packaged() is called, so that the clip paths lead into the source tree.
    qputenv("APP_ASSETS_DIR", QByteArray(APP_SOURCE_DIR "/assets"));
    const AudioProfiles p = AudioProfiles::Packaged();
    // The raw pointers are borrowed from p, which outlives the loop.
    for (const auto* set : {p.TrainingAudioDigital.get(), p.TrainingAudioClassic.get()}) {
        for (const AudioClip& c : set->speeds) EXPECT_TRUE(QFile::exists(c.file)) << c.file.toStdString();
        for (const AudioClip* c : {&set->countdown, &set->countdownEnd, &set->trialSuccess, &set->trialFailure,
                                   &set->trialNeutral, &set->trackingStart, &set->hint, &set->speedUp})
            EXPECT_TRUE(QFile::exists(c->file)) << c->file.toStdString();
        EXPECT_EQ(set->selectTarget.size(), 8u);
    }
    EXPECT_TRUE(QFile::exists(p.UIAudio->click.file));
}

class AudioLevelTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        qputenv("APP_ASSETS_DIR", QByteArray(APP_SOURCE_DIR "/assets"));
        AudioProfiles::Current() = AudioProfiles::Packaged();
        // Clears what an earlier test left in the helper, and so comes before the folder and the
        // factory are set.
        PersistentAudioHelper::ResetForTests();
        PersistentAudioHelper::SetDataFolder(folder.path());
        PersistentAudioHelper::SetPlayerFactory([] { return std::make_unique<SilentAudioPlayer>(); });
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        PersistentAudioHelper::ResetForTests();
    }
    QString LevelFile() const { return folder.path() + "/AudioLevel.txt"; }
    void WriteLevelFile(const QByteArray& text)
    {
        QFile f(LevelFile());
        // ASSERT_TRUE returns from this helper only; the calling test carries on after a failed
        // open.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    void StartHelper()
    {
        // The first Instance() call comes after a test has written its level file or changed the
        // folder, as later changes would miss the read at start.
        PersistentAudioHelper::Instance();
        Step();  // Start runs before the first update
    }
    // The cast holds because the factory set in SetUp makes nothing but SilentAudioPlayer.
    SilentAudioPlayer& Player() { return static_cast<SilentAudioPlayer&>(PersistentAudioHelper::Instance()->Source()); }
    QTemporaryDir folder;
};

struct LevelFileRow {
    const char* name;
    const char* content;  // nullptr: no file
    int level;
    bool fileKept;
};

class AudioLevelFile : public AudioLevelTest, public ::testing::WithParamInterface<LevelFileRow> {};

TEST_P(AudioLevelFile, ReadAtStart)
{
    const LevelFileRow row = GetParam();
    // A null content leaves the folder without a file, which differs from "", where an empty file
    // exists and is deleted as unreadable.
    if (row.content) WriteLevelFile(row.content);
    StartHelper();
    EXPECT_EQ(PersistentAudioHelper::AudioLevel, row.level);
    EXPECT_EQ(QFile::exists(LevelFile()), row.fileKept);
    EXPECT_EQ(PersistentAudioHelper::audioLevelFilePath, LevelFile());
}

// Only 0, 1 and 2 appear as accepted levels, with blanks around the digit allowed. Any other
// content falls back to level 2 and removes the file, so the next start finds none.
INSTANTIATE_TEST_SUITE_P(Rows, AudioLevelFile,
                         ::testing::Values(LevelFileRow{"no_file_keeps_digital", nullptr, 2, false},
                                           LevelFileRow{"blanks_and_line_end", " 1 \n", 1, true},
                                           LevelFileRow{"mute", "0", 0, true},
                                           LevelFileRow{"letters_delete_the_file", "loud", 2, false},
                                           LevelFileRow{"empty_file_is_deleted", "", 2, false},
                                           LevelFileRow{"level_out_of_range_is_deleted", "7", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioLevelTest, SavingWritesTheDigitsAndSelectsTheTrainingSet)
{
    StartHelper();
    PersistentAudioHelper::SetAppAudioLevel(1, true);
    QFile f(LevelFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "1");
    // Both sides are pointers, so this checks that the very same set is selected, not an equal
    // one.
    EXPECT_EQ(AudioProfiles::Current().TrainingAudio(), AudioProfiles::Current().TrainingAudioClassic);
    PersistentAudioHelper::SetAppAudioLevel(2, false);
    EXPECT_EQ(AudioProfiles::Current().TrainingAudio(), AudioProfiles::Current().TrainingAudioDigital);
}

TEST_F(AudioLevelTest, UnwritableFolderKeepsTheLevelForThisRun)
{
    // Nothing can be created under /proc, even by root, so the save is bound to fail while the
    // level in memory must still change.
    PersistentAudioHelper::SetDataFolder("/proc/no-such-folder");
    StartHelper();
    PersistentAudioHelper::SetAppAudioLevel(0, true);
    EXPECT_EQ(PersistentAudioHelper::AudioLevel, 0);
}

struct HeardRow {
    int level;
    bool interfaceHeard, exerciseHeard;
};

class WhatIsHeard : public AudioLevelTest, public ::testing::WithParamInterface<HeardRow> {};

TEST_P(WhatIsHeard, ByLevelInsideAndOutsideTheExercise)
{
    StartHelper();
    // The level is set before TrainingAudio() is asked for the countdown below, because the level
    // decides which set that call returns.
    PersistentAudioHelper::SetAppAudioLevel(GetParam().level, false);
    const AudioClip click = AudioProfiles::Current().UIAudio->click;
    PersistentAudioHelper::PlayAudio(click, 1);
    PersistentAudioHelper::OnExerciseStart();
    PersistentAudioHelper::PlayAudio(AudioProfiles::Current().TrainingAudio()->countdown, 1);
    PersistentAudioHelper::OnExerciseStop();
    // Clips are recorded even at level 0, where neither can be heard. The assertion stops the test
    // before the indexing below if one is absent.
    ASSERT_EQ(Player().Played().size(), 2u);
    EXPECT_EQ(Player().Played()[0].Heard(), GetParam().interfaceHeard);
    EXPECT_EQ(Player().Played()[1].Heard(), GetParam().exerciseHeard);
    // The clip asked for at volume 1 is recorded at 0.333 for all three levels, so muting does not
    // show in this number.
    EXPECT_FLOAT_EQ(Player().Played()[1].volume, 0.333f);
}

INSTANTIATE_TEST_SUITE_P(Rows, WhatIsHeard,
                         ::testing::Values(HeardRow{2, true, true}, HeardRow{1, false, true},
                                           HeardRow{0, false, false}));

TEST_F(AudioLevelTest, SceneLoadReappliesTheListenerVolume)
{
    StartHelper();
    PersistentAudioHelper::SetAppAudioLevel(1, false);
    PersistentAudioHelper::OnExerciseStart();
    // Level 1 is audible only during an exercise: the start raises the listener to 1, and loading
    // a scene brings it back to 0 without OnExerciseStop being called.
    EXPECT_EQ(PersistentAudioHelper::ListenerVolume(), 1.0f);
    SceneManager::Get().LoadScene("TestScene");
    Step();
    EXPECT_EQ(PersistentAudioHelper::ListenerVolume(), 0.0f);
}
