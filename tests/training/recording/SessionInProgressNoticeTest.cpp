// The in-progress notice over real HTTP to the fake service on the loopback address.
#include "core/data/DataManager.h"
#include "core/net/ApiHooks.h"
#include "records/Json.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WaitFor.h"
#include "tools/fakeservice/FakeService.h"
#include "training/recording/DataManagerRecordingServices.h"
#include "training/recording/RecordedDataManager.h"

#include <QElapsedTimer>

// Runs a real RecordedDataManager against a DataManager whose web service address is the fake
// service. A test pumps frames until its request shows up in the service's log, then reads the
// logged request back.
class SessionInProgressNoticeTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ApiHooks::Reset();
        // Start comes before BaseUrl is read below; a return of 0 means that the service did not
        // start, and SetUp ends there.
        ASSERT_NE(service.Start(), 0);
        service.SetJsonReply(RouteKey::Exact("POST", "/api/enduser/SetUserVXoInProgress"),
                             R"({"Data":null,"Result":"Success","Message":""})");
        store.ConfigData.WebserviceURL = QString::fromStdString(service.BaseUrl());
        store.ConfigData.BaseRequest = "/api/";
        store.AccessToken = "token-1";
        store.CurrentSelectedData.fInitial_Speed = 1.5f;
    }
    void TearDown() override
    {
        // The engine is reset first, while the service and the store that the recorder was given a
        // pointer to still exist.
        Engine::ResetForTests(clock);
        service.Stop();
        ApiHooks::Reset();
        EngineFixture::TearDown();
    }
    // Frames until the condition holds, with the main loop running between them.
    bool Pump(const std::function<bool()>& cond)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        // The condition is tested before the first frame, so one that already holds costs no step.
        // After five seconds it gets a last test, and that result is returned.
        while (!cond()) {
            if (elapsed.elapsed() > 5000) return cond();
            Step();
            WaitFor(cond, 2);
        }
        return true;
    }

    FakeService service;
    DataManager store;
};

TEST_F(SessionInProgressNoticeTest, PostsTheNoticeAsJsonOnTheRecordingComponent)
{
    auto* recorder = Engine::AddComponent<RecordedDataManager>(new EngineObject("Recorder", CurrentScene().Root()));
    recorder->SetServices(std::make_shared<DataManagerRecordingServices>(&store, recorder));
    RecordedData d;
    d.SessionID = "S-1";
    d.sTrialMode = "FixedAdaptive";
    d.iTargets = 3;
    recorder->SubmitVXoSessionInProgress(d);
    // This must be an assertion: Last() is dereferenced next, and the log has no entry if the post
    // never arrived.
    ASSERT_TRUE(Pump([&] { return service.Log().Count() > 0; }));
    const RecordedRequest request = *service.Log().Last();
    EXPECT_EQ(request.verb, "POST");
    EXPECT_EQ(request.path, "/api/enduser/SetUserVXoInProgress");
    EXPECT_NE(request.Header("Authorization").find("token-1"), std::string::npos);
    // With exceptions turned off, a body that is not JSON gives a discarded value, which the next
    // line turns into a plain test failure.
    const Json body = Json::parse(request.body, nullptr, false);
    ASSERT_FALSE(body.is_discarded());
    EXPECT_EQ(body.at("SessionID"), "S-1");
    EXPECT_EQ(body.at("sTrialMode"), "FixedAdaptive");
    EXPECT_EQ(body.at("iTargets"), 3);
    // The test sets no speed on the RecordedData. The 1.5 is the fInitial_Speed that SetUp put
    // into the store's current selection.
    EXPECT_DOUBLE_EQ(body.at("fInitialSpeed").get<double>(), 1.5);
    EXPECT_EQ(body.at("iLastRun"), 0);
}
