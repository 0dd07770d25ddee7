#include "app/AppToolkitPorts.h"
#include "core/data/DataManager.h"
#include "engine/core/EngineObject.h"
#include "tests/support/EngineFixture.h"
#include "ui/calendars/CalendarSources.h"
#include "ui/tabs/TabPagePort.h"

namespace {
SessionData RunOn(const char* date)
{
    SessionData s;
    s.dDateRun = date;
    return s;
}
}

class AppToolkitPortsTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        data = new DataManager();
        data->UseConfigType = DataManager::ConfigType::Offline;  // no remote configuration
        Engine::AttachComponent(new EngineObject(QStringLiteral("Data")), data);
        SetupToolkitPorts();
    }
    void TearDown() override
    {
        CalendarSourcesPort::Reset();
        TabPagePortHolder::Reset();
        EngineFixture::TearDown();
    }
    DataManager* data = nullptr;
};

// The run dates are read again for every new list, also when it reuses the memory and the
// length of the list it replaces (the sign-in of another user after a sign-out, for one).
TEST_F(AppToolkitPortsTest, CalendarRunDatesFollowEachNewSessionList)
{
    EXPECT_TRUE(CalendarSourcesPort::Get().Sessions()->Empty());

    AllSessionsData first;
    first.Sessions = {RunOn("2024-03-05 14:07:09.042 +01:00"), RunOn("2024-04-01 09:00:00.000 +01:00")};
    data->SetSessionsData(first);
    const auto read = CalendarSourcesPort::Get().Sessions();
    ASSERT_EQ(read->Count(), 2);
    EXPECT_EQ(read->Earliest(), QDate(2024, 3, 5));
    EXPECT_EQ(CalendarSourcesPort::Get().Sessions(), read) << "the same list is read once";

    AllSessionsData next = std::move(*data->SessionsData);  // the same memory, the same length
    const SessionData* memory = next.Sessions.data();
    next.Sessions[0] = RunOn("2023-11-20 10:00:00.000 +01:00");
    data->SetSessionsData(std::move(next));
    ASSERT_EQ(data->SessionsData->Sessions.data(), memory);
    EXPECT_EQ(CalendarSourcesPort::Get().Sessions()->Earliest(), QDate(2023, 11, 20));

    data->SetSessionsData(std::nullopt);
    EXPECT_TRUE(CalendarSourcesPort::Get().Sessions()->Empty());
}
