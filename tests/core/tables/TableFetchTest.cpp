// A member table's page fetches against the demo organisation of the fake service: the path
// it sends, stale replies, dropped refetches, the move to the last page, failures.
#include "core/edit/DataEditManager.h"
#include "core/net/APIUtils.h"
#include "tests/core/tables/TableFixture.h"

#include <atomic>
#include <set>

namespace {
using namespace TableCodes;

// The preset is stored before Init, so the very first request already carries it. With no
// generated trainees the organisation holds five members and one invitation; status code 2 in the
// preset goes with ShowPending=1, and all six come back on a single page of 10.
TEST_F(TableFixture, FirstPageAskedWithThePresetAndDrawn)
{
    Open(0, 10, {{FilterKey::Status, {"0", "1", "2"}}});
    // The raw string is compared whole, which pins the order of the parameters and the commas and
    // brackets that go out unescaped.
    EXPECT_EQ(LastList().rawQuery, "NumRows=10&PageNum=1&Sort_by=asc(FirstName)&CurStatus=0,1,2&ShowPending=1");
    EXPECT_EQ(table->totalItems, 6);
    EXPECT_EQ(pager->TotalPages, 1);
    EXPECT_EQ(table->slotTexts[0], "1:inv-3001");  // the invitation's first name is blank
    EXPECT_EQ(table->slotTexts[1], "2:usr-1001");  // then Alex, by first name
    // Six items fill slots 0 to 5, so slot 6 is the first without one.
    EXPECT_EQ(table->slotTexts[6], "");
    EXPECT_TRUE(loading->isHidden());
}

TEST_F(TableFixture, SortSearchAndIdsReachTheServiceAsSent)
{
    Open(0);
    struct Row {
        const char* behaviour;
        std::function<void()> act;
        std::string sortBy;
    };
    const Row rows[] = {
        {"a new sort column starts ascending", [&] { table->SortByColumn("LastName"); }, "asc(LastName)"},
        {"the same column again turns descending", [&] { table->SortByColumn("LastName"); }, "desc(LastName)"},
        {"and back", [&] { table->SortByColumn("LastName"); }, "asc(LastName)"},
        {"another column is ascending again", [&] { table->SortByColumn("RegDate"); }, "asc(RegDate)"},
    };
    // The rows share one table and must run in this order: each direction follows from the column
    // and direction the row before left behind. Waiting inside the loop makes LastList() the
    // request of that row.
    for (const Row& row : rows) {
        row.act();
        ASSERT_TRUE(Settled()) << row.behaviour;
        EXPECT_EQ(LastList().QueryValue("Sort_by"), row.sortBy) << row.behaviour;
    }

    // The text is set without notifying, so SubmitSearch is the only thing that starts this
    // search. The blanks at both ends are cut before sending, the one inside is kept.
    search->SetTextWithoutNotify(" Mary-Jo O'Neil ");
    table->SubmitSearch();
    ASSERT_TRUE(Settled());
    // The raw query shows the escaping, space as %20 and apostrophe as %27, while QueryValue below
    // returns the decoded text.
    EXPECT_NE(LastList().rawQuery.find("&Name=Mary-Jo%20O%27Neil&"), std::string::npos) << LastList().rawQuery;
    EXPECT_EQ(LastList().QueryValue("Name"), "Mary-Jo O'Neil");

    table->ClearInternalSearch();
    // The ampersand is part of the first key. Sent unescaped it would end the parameter, and
    // Groups would arrive as "grp".
    table->Filters[FilterKey::Groups] = {"grp&7", "grp-morning"};
    table->FetchItems();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(LastList().QueryValue("Groups"), "grp&7,grp-morning");
    EXPECT_EQ(LastList().QueryValue("7"), "");
    for (const auto& [key, value] : LastList().query) EXPECT_NE(key, "7");
    EXPECT_EQ(LastList().QueryValue("Name"), "");
}

// A list restricts nothing when it is empty or when its first key is "ALL", even if other keys
// follow. Here only Status is left to send, and without code 2 in it ShowPending is 0.
TEST_F(TableFixture, ListsEmptiedOrLedByAllAddNothing)
{
    Open(0);
    table->Filters = {{FilterKey::Groups, {}}, {FilterKey::LastSessionDate, {"ALL", "0", "1"}}, {FilterKey::Status, {"1"}}};
    table->FetchItems();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(LastList().rawQuery, "NumRows=10&PageNum=1&Sort_by=asc(FirstName)&CurStatus=1&ShowPending=0");
    EXPECT_FALSE(table->Filters.contains(FilterKey::Groups));  // an emptied list is dropped before the fetch
}

// Page 2 is held on the service until the test opens the gate.
void HoldPageTwo(FakeService& service, std::shared_ptr<DemoOrganization> org, Gate& gate)
{
    // This replaces the users route with one that gives the same data but waits at the gate for
    // page 2. The organisation is captured by shared pointer and lives as long as the route; the
    // gate is captured by reference and must outlive every request.
    service.SetRoute(RouteKey::Exact("GET", "/api/admin/GetUsers"), [org, &gate](const RecordedRequest& request) {
        if (request.QueryValue("PageNum") == "2") gate.Pass();
        return FakeReply::Json(org->Page(DemoOrganization::List::Users, request).dump());
    });
}

TEST_F(TableFixture, OfTwoForcedFetchesTheLaterOneSentWins)
{
    Open(35);
    HoldPageTwo(service, organisation, gate);
    pager->SetPage(2);
    // Page 2 has to be logged before page 3 is asked for, otherwise the order of sending is not
    // settled. The two entries are the opening fetch and the held one.
    ASSERT_TRUE(Pump([&] { return Lists().size() == 2; }));
    pager->SetPage(3);  // answered first
    // The fetch mark drops although page 2 is still held, so it follows the latest request, not
    // the number of open calls.
    ASSERT_TRUE(Pump([&] { return !table->isFetchingItems; }));
    // Row ids count through the whole list: page 3 at 10 a page starts at 2 * 10 + 1 = 21.
    EXPECT_EQ(table->slotTexts[0], "21:" + table->pageItems[0]->ID);
    const QString firstOfPageThree = table->pageItems[0]->ID;
    EXPECT_TRUE(loading->isHidden());

    // The old reply touches nothing: rows, loading icon, fetch mark.
    loading->show();
    gate.Open();
    // Settled() would return at once here, as the mark is already down, so the wait is for the
    // running calls. The extra frames give the old reply time to show an effect, such as hiding
    // the icon shown by hand above.
    ASSERT_TRUE(Pump([&] { return service.Log().ForPath(ApiPath("admin/GetUsers")).size() == 3 && APIUtils::RunningAPICalls() == 0; }));
    StepFrames(3);
    EXPECT_EQ(table->pageItems[0]->ID, firstOfPageThree);
    EXPECT_EQ(table->slotTexts[0], "21:" + firstOfPageThree);
    EXPECT_FALSE(loading->isHidden());
    EXPECT_EQ(table->CurrentPage, 3);
}

TEST_F(TableFixture, RefetchDuringAPlainFetchIsDroppedAPageChangeIsNot)
{
    Open(35);
    const size_t before = Lists().size();
    table->FetchItems();
    table->FetchItems();  // dropped, not queued
    pager->SetPage(2);    // forced: goes
    ASSERT_TRUE(Settled());
    // The mark may drop with the reply to page 2 while the plain call is still under way; both
    // must be over before the log is counted.
    ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 0; }));
    ASSERT_EQ(Lists().size(), before + 2);
    // Both calls run at once, so the service may see them in either order.
    std::multiset<std::string> pages;
    for (size_t i = before; i < Lists().size(); ++i) pages.insert(Lists()[i].QueryValue("PageNum"));
    EXPECT_EQ(pages, (std::multiset<std::string>{"1", "2"}));
    EXPECT_EQ(table->CurrentPage, 2);
    EXPECT_EQ(table->slotTexts[0].section(':', 0, 0), "11");
}

// 65 members at 5 a page make 13 pages, so page 6 exists until the search cuts the list to 11
// names. The reply to page 6 reports that total, and the table then asks for page 3 by itself.
TEST_F(TableFixture, ASearchLeavingFewerPagesMovesToTheLast)
{
    Open(60, 5);
    pager->SetPage(6);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(table->CurrentPage, 6);
    search->SetTextWithoutNotify("Abbott 1");  // "Abbott 1", "Abbott 10" .. "Abbott 19": 3 pages of 5
    table->SubmitSearch();
    ASSERT_TRUE(Settled());
    std::vector<std::string> pages;
    for (const RecordedRequest& r : Lists()) pages.push_back(r.QueryValue("PageNum"));
    EXPECT_EQ(pages.back(), "3");
    EXPECT_EQ(pages[pages.size() - 2], "6");  // the search keeps the page; its reply moves it
    EXPECT_EQ(table->CurrentPage, 3);
    EXPECT_EQ(pager->CurrentPage, 3);
    EXPECT_EQ(table->totalItems, 11);
    // Two full pages take 10 of the 11 matches, leaving one row with id 2 * 5 + 1 = 11.
    EXPECT_EQ(table->pageItems.size(), 1u);
    EXPECT_EQ(table->slotTexts[0].section(':', 0, 0), "11");
    EXPECT_EQ(table->slotTexts[1], "");
}

TEST_F(TableFixture, AnEmptyResultKeepsThePageNumberAndShowsThePlaceholder)
{
    Open(0);
    // The host is already shown, and Qt keeps a child added later hidden until it is shown, so the
    // check below proves that the table showed it.
    auto* placeholder = new QWidget(host);
    table->EmptyTablePlaceholder = placeholder;
    search->SetTextWithoutNotify("nobody-at-all");
    table->SubmitSearch();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(pager->TotalPages, 0);
    EXPECT_TRUE(table->pageItems.empty());
    EXPECT_FALSE(placeholder->isHidden());
    // Zero pages must not pull the current page down to 0.
    EXPECT_EQ(table->CurrentPage, 1);
}

// The three failures run on one table, and each has to end its fetch or the next plain FetchItems
// would be dropped. A fault hits one request only.
TEST_F(TableFixture, FailuresKeepTheRowsAndEndTheFetch)
{
    Open(35);
    const QString shown = table->slotTexts[0];
    const RouteKey key = RouteKey::Exact("GET", "/api/admin/GetUsers");

    // "Fail": no toast from the table, the rows stay, the fetch ends.
    service.SetNextFault(key, Fault::Status(200, R"({"Data":null,"Result":"Fail","Message":"Try later"})"));
    // The HTTP status is 200, so only the Result field tells that the call failed.
    table->FetchItems();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(table->slotTexts[0], shown);
    EXPECT_EQ(table->totalItems, 40);
    EXPECT_TRUE(toasts.empty());

    // 500: the runner's toast, then the table's; icon hidden; the next refresh runs.
    service.SetNextFault(key, Fault::Status(500));
    table->FetchItems();
    // The icon is shown within the call itself, before any reply can be handled.
    EXPECT_FALSE(loading->isHidden());
    ASSERT_TRUE(Settled());
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].text, "Oops, something went wrong. Please try again later.");
    EXPECT_EQ(toasts[1].text, "Error fetching list of users");
    EXPECT_EQ(toasts[1].level, ToastLevel::ERROR);
    EXPECT_TRUE(loading->isHidden());
    EXPECT_EQ(table->slotTexts[0], shown);
    const size_t before = Lists().size();
    // A plain fetch goes out only when the mark is down, so one more request proves that the
    // failure cleared it.
    table->FetchItems();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Lists().size(), before + 1);

    // No reply: the fetch ends at the time-out.
    toasts.clear();
    // The time-out is shared by all API calls. It is put back before the ASSERT below, which would
    // leave the test on failure and keep 300 ms for the tests that follow.
    const int timeout = APIUtils::DefaultTimeoutMs;
    APIUtils::DefaultTimeoutMs = 300;
    service.SetNextFault(key, Fault::NoReply());
    table->FetchItems();
    const bool ended = Pump([&] { return !table->isFetchingItems; }, 5000);
    APIUtils::DefaultTimeoutMs = timeout;
    ASSERT_TRUE(ended);
    EXPECT_TRUE(loading->isHidden());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().text, "Error fetching list of users");
    EXPECT_EQ(table->slotTexts[0], shown);
}

// The fill waits for the organisation record, not for the list: it is still at 0 after the first
// page is drawn. The wait covers both the load callback and the fill, as their order is not
// assumed.
TEST_F(TableFixture, StartTaskFillsTheFiltersOnceTheRecordIsThere)
{
    Open(0);
    EXPECT_EQ(table->filled, 0);
    bool loaded = false;
    data->LoadOrganizationInfo([&] { loaded = true; });
    ASSERT_TRUE(Pump([&] { return loaded && table->filled == 1; }));
    EXPECT_EQ(data->OrganizationInfo->OrgGroups.size(), 2u);
}
}

namespace {
// Page changes are forced fetches and are never dropped as duplicates, so a second listener on the
// pager would show up as a second request.
TEST_F(TableFixture, InitAgainFetchesOnceMoreWithoutDoublingItsBindings)
{
    Open(35);
    table->Init();
    ASSERT_TRUE(Settled());
    // Counted after the fetch of the second Init has ended, so that one is not part of the
    // differences below.
    const size_t before = Lists().size();
    pager->SetPage(2);
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 0; }));
    EXPECT_EQ(Lists().size(), before + 1);

    search->SetText("Alex");
    search->onEndEdit.Invoke(search->Text());  // the end of editing applies the search
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(Pump([&] { return APIUtils::RunningAPICalls() == 0; }));
    // Page 2 of the search, then its only page: one call each, not two.
    ASSERT_EQ(Lists().size(), before + 3);
    EXPECT_EQ(Lists()[before + 1].QueryValue("PageNum"), "2");
    EXPECT_EQ(LastList().QueryValue("PageNum"), "1");
    EXPECT_EQ(LastList().QueryValue("Name"), "Alex");
}
}
