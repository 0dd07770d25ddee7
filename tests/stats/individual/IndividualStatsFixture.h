/*
 * Builds the page on a widget of the current scene and feeds it from two sources that have to
 * agree: the store it reads through SessionGraphStorePort and the fake service that answers its
 * calls. SetUp installs the store and signs a user in. A test then fills both sources with
 * Sessions(), puts answers on the store if it needs them, and calls Open(). Afterwards Settle()
 * runs a few frames, Shown() waits for a session to arrive, and Asked() reads back which ones were
 * requested.
 */
#pragma once
// The individual session page built against the fake service over real HTTP, with the
// trainee's sessions and answers from a fake store.
#include "engine/core/EngineObject.h"
#include "records/JsonRead.h"
#include "stats/individual/IndividualStats.h"
#include "stats/individual/IndividualStatsCalendarItem.h"
#include "stats/session/SessionGraphStore.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoSessionDetails.h"

#include <QCoreApplication>
#include <nlohmann/json.hpp>

struct SessionPageStore : SessionGraphStore {
    std::vector<SessionData> sessions;
    std::optional<AllEadResultData> results;
    std::vector<SessionData> Sessions() const override { return sessions; }
    const std::optional<AllEadResultData>& EadResults() const override { return results; }
};

class IndividualStatsFixture : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        store = std::make_shared<SessionPageStore>();
        SessionGraphStorePort::Install(store);
        StartDataManager();
        data->SetAuthUserData(Auth("usr-1001", "END_USER", "token-1"));
    }
    void TearDown() override
    {
        // The port is emptied before the base fixture closes down, the reverse of the order in
        // SetUp.
        SessionGraphStorePort::Reset();
        DataFixture::TearDown();
    }
    // Sessions numbered 0 .. n - 1, one a day from 2026-03-01 (several a day with perDay).
    void Sessions(int n, int perDay = 1)
    {
        store->sessions.clear();
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (int i = 0; i < n; ++i) {
            SessionData s;
            s.SessionNumber = i;
            // The id ends in a space, "ses-0 ", while the answers in the page's tests are filed
            // under "ses-0". The page is expected to match the two all the same.
            s.SessionID = QStringLiteral("ses-%1 ").arg(i);
            // Integer division groups the sessions: with perDay 2, session 3 falls on day 3 / 2 =
            // 1, which is 2026-03-02.
            s.dDateRun = QDate(2026, 3, 1).addDays(i / perDay).toString(QStringLiteral("yyyy-MM-dd")) +
                         QStringLiteral(" 10:00:00.000 +00:00");
            s.sDateRunUTCOffset = QStringLiteral("+00:00");
            s.sDateRunTimezone = QStringLiteral("UTC");
            s.sVXeTitle = QStringLiteral("Core tracking");
            s.iTargets = 4;
            store->sessions.push_back(s);
            list.push_back({{"SessionNumber", i}, {"SessionID", s.SessionID.toStdString()},
                            {"dDateRun", s.dDateRun.toStdString()}, {"sVXeTitle", "Core tracking"}, {"iTargets", 4}});
        }
        // The service gets the same list as the store, so a session offered by the picker can also
        // be answered.
        DemoSessionDetails::InstallFor(service, nlohmann::ordered_json{{"Sessions", list}}.dump());
    }
    void Open()
    {
        // The scene's view owns the host through Qt's parent link, so the raw pointers below are
        // never deleted here.
        host = new QWidget(CurrentScene().View());
        host->resize(1280, 1400);
        page = IndividualStatsView::Create(host, host);
        picker = page->selectSession;
        host->window()->show();
        host->show();
        Settle();
    }
    void Settle()
    {
        // A fixed three rounds, which does not wait for a reply over HTTP. Use Shown() for that.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            Step();
        }
    }
    // The session numbers asked for, as sent (from 0).
    std::vector<std::string> Asked() const
    {
        std::vector<std::string> out;
        for (const RecordedRequest& r : service.Log().ForPath(ApiPath("Account/GetIndividualSessionData")))
            out.push_back(r.QueryValue("sessionNumber"));
        return out;
    }
    bool Shown(int n)
    {
        // The number alone is not enough: the loader has to be gone too. Gives false if that does
        // not happen in time.
        return Pump([&] { return page->shownSession == n && page->view._loader->isHidden(); });
    }

    std::shared_ptr<SessionPageStore> store;
    QWidget* host = nullptr;
    IndividualStats* page = nullptr;
    SelectSession* picker = nullptr;
};
