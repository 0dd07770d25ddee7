// The recording component over the persistent data store: ids from the next-session and
// token records, the captured data in the store, the hooks of submission and local storage.
#include "core/data/DataManager.h"
#include "engine/platform/EncryptionUtils.h"
#include "engine/platform/SessionPassPhrase.h"
#include "tests/support/LogCapture.h"
#include "training/localstore/LocalSessionManager.h"
#include "training/recording/DataManagerRecordingServices.h"
#include "training/recording/RecordedDataManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Runs the recorder and its services over a real DataManager, so the tests see the whole way from
// recorder to store. `store` is declared before `services`, which receives its address; members
// are destroyed in reverse order, so the store goes last.
class DataManagerRecordingServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentProgramInfo program;
        program.sCurrentVXP = "vxp-1";
        program.sCurrentVXPPh = "ph-1";
        program.sCurrentVXSG = "sg-1";
        CurrentSessionInfo info;
        info.CurrentProgramInfo = program;
        NextSessionInfo next;
        // The program ids sit three levels deep: next-session record, its Data, then the program
        // info. Resetting the outer record is therefore enough to make all three ids empty.
        next.Data = info;
        store.NextSessionInfo = next;
        store.CurrentSessionID = "session-5";
        AuthData auth;
        auth.user_id = "user-42";
        store.UserAuthData = auth;
        UserInfo user;
        user.sOrgId = "org-7";
        AllUserInfo all;
        all.Data = user;
        store.AllUserInfo = all;
        services = std::make_shared<DataManagerRecordingServices>(&store, nullptr);
        recorder.SetServices(services);
    }
    void TearDown() override
    {
        // The hooks are static and outlive the fixture. One test installs a lambda that refers to
        // a local vector, so a hook left in place would point to a dead object in the next test.
        DataManagerRecordingServices::SubmitSession = nullptr;
        DataManagerRecordingServices::StoreLocally = nullptr;
    }

    DataManager store;
    std::shared_ptr<DataManagerRecordingServices> services;
    RecordedDataManager recorder;
};

TEST_F(DataManagerRecordingServicesTest, StartSpeedOfTheExercise)
{
    struct Row {
        float speedOverride, initial, expected;
    };
    // Only a positive override counts: 2.2 replaces the initial 1.5, while 0 and -1 both fall back
    // to 1.5.
    for (Row row : {Row{0, 1.5f, 1.5f}, Row{2.2f, 1.5f, 2.2f}, Row{-1, 1.5f, 1.5f}}) {
        store.CurrentSelectedData.fSpeedOverride = row.speedOverride;
        store.CurrentSelectedData.fInitial_Speed = row.initial;
        EXPECT_FLOAT_EQ(services->ExerciseStartSpeed(), row.expected) << row.speedOverride;
    }
}

TEST_F(DataManagerRecordingServicesTest, CacheSessionFormatsIntoTheStoreAndHandsOverTheSession)
{
    std::vector<LocalSessionData> stored;
    // Takes the place of writing a file: the session is copied into `stored`, and true reports it
    // as kept.
    DataManagerRecordingServices::StoreLocally = [&](const LocalSessionData& s) {
        stored.push_back(s);
        return true;
    };
    // Gives the phase level its result record. Answers are formatted only into levels that have
    // one, so without this call the post answer would not reach PhaseEAD.
    recorder.SaveEADInfo(EADType::Phase, "ead-ph", "Phase", QDateTime(QDate(2024, 5, 2), QTime(8, 0)), "t", 2, "vxe");
    recorder.SavePostEADAnswers(EADType::Phase, {{"post_q", "5"}});
    RecordedData controller;
    controller.VXeTemplate = "Sustain";
    controller.recordedTrialsList->push_back(TrialData{});
    recorder.SaveTrialData(controller);

    ASSERT_FALSE(store.Captured_Data) << "the login scene never ran";
    bool done = false;
    // FormatResults is not called beforehand: CacheSession has to do the formatting, create the
    // missing record in the store and pass on the same data. The callback has run by the time the
    // call returns.
    recorder.CacheSession([&] { done = true; });
    EXPECT_TRUE(done);
    ASSERT_TRUE(store.Captured_Data);
    EXPECT_EQ(store.Captured_Data->VXeTemplate, "Sustain");
    EXPECT_EQ(store.Captured_Data->Sessions.size(), 1u);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].UserId, "user-42");
    EXPECT_EQ(stored[0].OrgId, "org-7");
    EXPECT_EQ(stored[0].CapturedData.VXeTemplate, "Sustain");
    ASSERT_TRUE(stored[0].PhaseEAD);
    EXPECT_EQ(stored[0].PhaseEAD->SessionId, "session-5");
    // Joining the three ids checks them in one comparison; a missing or swapped id changes the
    // text.
    EXPECT_EQ(stored[0].PhaseEAD->VXP + stored[0].PhaseEAD->VXPPH + stored[0].PhaseEAD->VXSG, "vxp-1ph-1sg-1");
    EXPECT_EQ(stored[0].PhaseEAD->Answers, R"({"post_q":"5"})");
}

TEST_F(DataManagerRecordingServicesTest, WithoutTheSceneNothingIsSentAndKeepingWritesTheEncipheredFile)
{
    QTemporaryDir folder;
    // Sends the file to a temporary folder, which QTemporaryDir removes at the end, so the run
    // leaves the real data folder alone.
    LocalSessionManager::SetDataFolderForTests(folder.path());
    RecordedData controller;
    controller.recordedTrialsList->push_back(TrialData{});
    recorder.SaveTrialData(controller);
    LogCapture log;
    // The optional tells a callback that never ran (no value) from one that reported failure
    // (false).
    std::optional<bool> sent;
    recorder.SubmitRecordedData([&](bool ok) { sent = ok; });
    EXPECT_EQ(sent, std::optional<bool>(false)) << "no recording component to run the submission on";
    EXPECT_EQ(LogCapture::Lines().size(), 1);
    bool cached = false;
    // No StoreLocally hook is set in this test, so the session goes to the file instead.
    recorder.CacheSession([&] { cached = true; });
    EXPECT_TRUE(cached) << "the caller's next step still runs";
    QFile file(folder.path() + "/LocalSessionData.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reads the file back in the reverse order of writing: decipher with the session pass phrase
    // first, then parse the JSON.
    auto kept = FromJsonText<LocalSessionData>(
        EncryptionUtils::Decrypt(QString::fromUtf8(file.readAll()), SessionPassPhrase()));
    ASSERT_TRUE(kept.Ok());
    EXPECT_EQ(kept->UserId, "user-42");
    EXPECT_EQ(kept->CapturedData.Sessions.size(), 1u);
    ASSERT_TRUE(store.Captured_Data);
    EXPECT_EQ(store.Captured_Data->Sessions.size(), 1u);
    LocalSessionManager::SetDataFolderForTests({});
}

TEST_F(DataManagerRecordingServicesTest, SignedOutUserAndMissingProgramGiveEmptyIds)
{
    // Undoes what SetUp filled in, so each getter meets an absent record and must return an empty
    // text instead of reading through it.
    store.UserAuthData.reset();
    store.AllUserInfo.reset();
    store.NextSessionInfo.reset();
    EXPECT_EQ(services->UserId(), "");
    EXPECT_EQ(services->OrgId(), "");
    EXPECT_EQ(services->CurrentVXP() + services->CurrentVXPPh() + services->CurrentVXSG(), "");
    recorder.SubmitVXoSessionInProgress(RecordedData{});  // no owner: nothing is sent, nothing breaks
}
