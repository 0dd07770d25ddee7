// The catalogue load against the fake service: a catalogue, or a reason for every failure.
#include "programs/catalogue/CatalogueLoad.h"

#include "tests/programs/DemoCatalogueFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoPrograms.h"

#include <gtest/gtest.h>

namespace {
class CatalogueLoadTest : public DemoCatalogueFixture {
protected:
    // The callback writes to locals by reference, so the load must be run to its end before they
    // go out of scope. The flag tells a load that never reported from one that reported an empty
    // result.
    CatalogueLoad Load()
    {
        CatalogueLoad seen;
        bool ended = false;
        RunToEnd(LoadCatalogue([&](CatalogueLoad load) {
            seen = std::move(load);
            ended = true;
        }));
        EXPECT_TRUE(ended);
        return seen;
    }
};

TEST_F(CatalogueLoadTest, LoadsTheCatalogue)
{
    const CatalogueLoad load = Load();
    ASSERT_TRUE(load.data);
    EXPECT_FALSE(load.data->VXp.empty());
    EXPECT_TRUE(load.problem.isEmpty());
}

// Each row needs a different kind of failure to end in a text for the user, and the load after it
// to succeed, so no failure may leave lasting state behind.
TEST_F(CatalogueLoadTest, EveryFailureGivesAReasonAndTheNextTryLoads)
{
    const struct {
        const char* label;
        std::function<void(FakeService&)> fault;
        QString problem;
    } rows[] = {
        {"status 500", [](FakeService& s) { s.SetFault(RouteKey::Exact("GET", "/api/Programs/GetOrgPrograms"), Fault::Status(500)); },
         CatalogueUnreachableText},
        {"dropped connection", [](FakeService& s) { s.SetFault(RouteKey::Exact("GET", "/api/Programs/GetOrgPrograms"), Fault::Drop()); },
         CatalogueUnreachableText},
        {"Fail reply", [](FakeService& s) {
             // The request itself succeeds here; the refusal is in the body's Result, hence a
             // different text from the two unreachable cases.
             s.SetReply(RouteKey::Exact("GET", "/api/Programs/GetOrgPrograms"),
                        FakeReply::Json(R"({"Data":null,"Result":"Fail","Message":"No"})"));
         },
         CatalogueFailText},
    };
    for (const auto& row : rows) {
        // Puts the service back to its normal replies before the row's fault goes in, so rows
        // cannot affect each other.
        Reinstall();
        row.fault(service);
        toasts.clear();
        const CatalogueLoad failed = Load();
        EXPECT_FALSE(failed.data) << row.label;
        EXPECT_EQ(failed.problem, row.problem) << row.label;
        // The failure is reported twice over: in the returned problem and as a toast.
        EXPECT_FALSE(toasts.empty()) << row.label;

        // Takes the fault away, leaving the second load nothing to fail on.
        Reinstall();
        EXPECT_TRUE(Load().data) << row.label;
    }
}
}  // namespace
