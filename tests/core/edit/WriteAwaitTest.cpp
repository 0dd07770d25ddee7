// The awaited forms of the hub's writes against their callback forms, shape by shape: the
// same requests, log lines, toasts and reloads, and the value the callback would have had.
#include "core/edit/WriteAwait.h"
#include "engine/core/EngineObject.h"
#include "tests/core/edit/EditFixture.h"
#include "tests/support/LogCapture.h"

#include <QPointer>
#include <QRegularExpression>

#include <functional>

namespace {
using Got = QStringList;

// An empty behaviour that serves as the owner of a task: once its object is destroyed, a task
// started on it does not continue.
class Screen : public Behaviour {};

QString B(bool v) { return v ? "true" : "false"; }

// One callback shape written both ways. Both forms put what they heard into a Got as the same
// text, so the test can compare them as strings. The hub and the list are passed by reference or
// pointer and must outlive the task.
struct Row {
    const char* name;
    std::function<Task(DataEditManager&, Got&)> callbackForm;
    std::function<Task(DataEditManager*, Got*)> awaitedForm;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

Task AwaitAddGroup(DataEditManager* hub, Got* got)
{
    // AwaitWrite supplies the callback "done", and the lambda starts the write with it. What the
    // callback receives becomes the result of co_await; an empty optional means that the write
    // ended without calling back, noted here as "none".
    std::optional<bool> ok = co_await AwaitWrite<bool>([&](auto done) { return hub->AddGroup("Blue", "Team", done); });
    *got << (ok ? B(*ok) : QString("none"));
}

Task AwaitGenerateOTP(DataEditManager* hub, Got* got)
{
    // With more than one callback value the result is a tuple in the callback's own order: the
    // flag first, then the text.
    std::optional<std::tuple<bool, QString>> r =
        co_await AwaitWrite<bool, QString>([&](auto done) { return hub->GenerateOTP("m1", done); });
    *got << (r ? B(std::get<0>(*r)) + "|" + std::get<1>(*r) : QString("none"));
}

Task AwaitDeleteGroups(DataEditManager* hub, Got* got)
{
    // A local of the coroutine lives in its frame, so the reference the lambda captures stays
    // valid while the task is suspended.
    Selection picked;
    picked.items = {"g1"};
    std::optional<GenericResponse> r =
        co_await AwaitWrite<GenericResponse>([&](auto done) { return hub->DeleteGroups(picked, done); });
    *got << (r ? r->Result + "|" + r->Message : QString("none"));
}

Task AwaitProgramsVXe(DataEditManager* hub, Got* got)
{
    OrgProgramsVXe mode;
    auto r = co_await AwaitWrite<bool, std::vector<GetOrgProgramsResponseVXe>, QString>(
        [&](auto done) { return hub->ProgramsVXe(mode, "", done); });
    *got << (r ? B(std::get<0>(*r)) + "|" + QString::number(std::get<1>(*r).size()) + "|" + std::get<2>(*r)
               : QString("none"));
}

Task AwaitClearTours(DataEditManager* hub, Got* got)
{
    // A callback without arguments yields an empty tuple, so the only news is whether the optional
    // holds one.
    std::optional<std::tuple<>> r =
        co_await AwaitWrite<>([&](auto done) { return hub->ClearAllOnboardingSequences(done); });
    *got << (r ? QString("done") : QString("none"));
}

// Each pair must use the same arguments in both forms, since any difference would show up as a
// different request.
const Row kRows[] = {
    {"FlagWithReload",
     [](DataEditManager& hub, Got& got) { return hub.AddGroup("Blue", "Team", [&got](bool ok) { got << B(ok); }); },
     AwaitAddGroup},
    {"FlagAndText",
     [](DataEditManager& hub, Got& got) {
         return hub.GenerateOTP("m1", [&got](bool ok, const QString& text) { got << B(ok) + "|" + text; });
     },
     AwaitGenerateOTP},
    {"Record",
     [](DataEditManager& hub, Got& got) {
         Selection picked;
         picked.items = {"g1"};
         return hub.DeleteGroups(picked, [&got](GenericResponse r) { got << r.Result + "|" + r.Message; });
     },
     AwaitDeleteGroups},
    {"ThreeValues",
     [](DataEditManager& hub, Got& got) {
         return hub.ProgramsVXe(OrgProgramsVXe{}, "",
                                [&got](bool ok, std::vector<GetOrgProgramsResponseVXe> list, QString text) {
                                    got << B(ok) + "|" + QString::number(list.size()) + "|" + text;
                                });
     },
     AwaitProgramsVXe},
    {"ReplyOnly",
     [](DataEditManager& hub, Got& got) { return hub.ClearAllOnboardingSequences([&got] { got << "done"; }); },
     AwaitClearTours},
};

enum class Answer { Success, Fail, Status500, Malformed };
struct Kind {
    const char* name;
    Answer answer;
};
const Kind kKinds[] = {
    {"Success", Answer::Success},
    {"Fail", Answer::Fail},
    {"Status500", Answer::Status500},
    {"Malformed", Answer::Malformed},
};

// What one run leaves behind, copied out because the next Prepare clears the service log, the
// toasts and the captured lines.
struct Trace {
    std::vector<std::string> requests;  // verb, path, query and body of each
    QStringList lines;
    QStringList toasts;
    size_t reloads = 0;
    Got heard;
};

class WriteAwait : public EditFixture, public ::testing::WithParamInterface<Row> {
protected:
    // Puts everything that Take reads back to its start, so that both forms run under equal
    // conditions. Old faults have to go first, or the 500 of one kind would still be in force for
    // the next. The new fault is laid over the served envelope.
    void Prepare(Answer answer)
    {
        SeedOrganisation();
        service.ClearFaults();
        service.Log().Clear();
        toasts.clear();
        ServeAll(Envelope(answer == Answer::Fail ? "Fail" : "Success", answer == Answer::Fail ? "Refused" : "Saved"));
        if (answer == Answer::Status500)
            service.SetFault(RouteKey::Prefix("*", "/api/"), Fault::Status(500, R"({"Message":"boom"})"));
        if (answer == Answer::Malformed) service.SetFault(RouteKey::Prefix("*", "/api/"), Fault::Malformed());
        LogCapture::Lines().clear();
    }

    Trace Take(Got heard)
    {
        Trace t;
        for (const RecordedRequest& r : Writes())
            t.requests.push_back(r.verb + " " + r.path + "?" + r.rawQuery + " " + r.body);
        // The elapsed time differs between runs, so "(12ms)" becomes "(ms)" before the lines are
        // compared.
        static const QRegularExpression elapsed(QStringLiteral("\\(\\d+ms\\)"));
        for (QString line : LogCapture::Lines()) t.lines << line.replace(elapsed, QStringLiteral("(ms)"));
        for (const Toast& toast : toasts) t.toasts << toast.text;
        t.reloads = Reloads();
        t.heard = std::move(heard);
        return t;
    }
};

TEST_P(WriteAwait, SameRequestsLinesToastsAndValueAsTheCallbackForm)
{
    const Row& row = GetParam();
    LogCapture capture;
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Prepare(kind.answer);
        Got byCallback;
        ASSERT_TRUE(RunQuiet(row.callbackForm(Hub(), byCallback)));
        // Two more frames let a late toast, log line or second callback still reach the trace.
        StepFrames(2);
        const Trace callback = Take(byCallback);

        Prepare(kind.answer);
        Got byAwait;
        ASSERT_TRUE(RunQuiet(row.awaitedForm(&Hub(), &byAwait)));
        StepFrames(2);
        const Trace awaited = Take(byAwait);

        // Two runs that sent nothing would compare equal, so at least one request is demanded
        // first.
        ASSERT_FALSE(awaited.requests.empty());
        EXPECT_EQ(awaited.requests, callback.requests);
        EXPECT_EQ(awaited.lines, callback.lines);
        EXPECT_EQ(awaited.toasts, callback.toasts);
        EXPECT_EQ(awaited.reloads, callback.reloads);
        // The awaited form writes one entry even where the callback stays silent. For ReplyOnly
        // after a 500 the callback list is empty and the awaited list holds "none".
        ASSERT_EQ(awaited.heard.size(), 1) << awaited.heard.join(", ").toStdString();
        // What the callback said, or "none" where it said nothing.
        EXPECT_EQ(awaited.heard.front(), callback.heard.isEmpty() ? QString("none") : callback.heard.front());
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WriteAwait, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The caller's screen closes while it awaits: the write is still handled on the hub (the
// organisation record is read again) and the screen's task simply never goes on.
TEST_F(WriteAwait, ACallerGoneMeanwhileMissesOnlyTheValue)
{
    ServeAll(Envelope("Success", "Saved"));
    // The handler waits at the gate, so the reply is held back until the screen is gone.
    service.SetRoute(RouteKey::Exact("POST", ApiPath("admin/CreateGroup")), [this](const RecordedRequest&) {
        gate.Pass();
        return FakeReply::Json(Envelope("Success", "Saved"));
    });
    auto* object = new EngineObject("Screen", CurrentScene().Root());
    QPointer<Screen> screen = Engine::AddComponent<Screen>(object);
    Got got;
    screen->StartTask(AwaitAddGroup(&Hub(), &got));
    // The request must have arrived before the screen is destroyed; otherwise the task could end
    // before it had sent anything.
    ASSERT_TRUE(Pump([&] { return CountOf("admin/CreateGroup") == 1; }));
    Engine::Destroy(object);
    StepFrames(2);
    // The QPointer turns null when the component is deleted, which proves that the screen was gone
    // before the gate opens.
    ASSERT_TRUE(screen.isNull());

    gate.Open();
    // Reloads() counts requests that arrived, so the second condition is needed to know that the
    // reload's reply has come in as well.
    ASSERT_TRUE(Pump([&] { return Reloads() == 1 && APIUtils::RunningAPICalls() == 0; }));
    // If the screen's task were resumed after all, it would write to got within these frames.
    StepFrames(5);
    EXPECT_TRUE(got.isEmpty());
    ASSERT_TRUE(data->OrganizationInfo && data->OrganizationInfo->OrgDetails);
    EXPECT_EQ(data->OrganizationInfo->OrgDetails->OrgName, "Acme");
}
}  // namespace
