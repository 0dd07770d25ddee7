/*
 * Sets up the session graph card over an in-memory store and makes predictable sessions and points
 * for it. SetUp installs the store in the shared port and TearDown takes it out again. Build()
 * comes after SetUp and creates the card, so sessions the card should load must be in the store
 * before it. Points() bypasses the store: its result is meant for the graph directly.
 */
#pragma once
// The Progress card built on a 1280 x 800 screen over a fake store: the trainee's sessions,
// their questionnaire results and a long-lived owner for the store's tasks.
#include "engine/core/EngineObject.h"
#include "stats/session/GraphBlocker.h"
#include "stats/session/GraphTooltipBgBlocker.h"
#include "stats/session/PopulateGraphSession.h"
#include "stats/session/SessionGraphCard.h"
#include "stats/session/SessionGraphStore.h"
#include "tests/support/QStringPrinter.h"
#include "tests/ui/UiFixture.h"
#include "ui/charts/LineChart.h"

#include <QCoreApplication>
#include <memory>

class FakeSessionGraphStore : public SessionGraphStore {
public:
    std::vector<SessionData> sessions;
    std::optional<AllEadResultData> results;
    // A QPointer, so it turns null when the owner is destroyed, and RunsTasks() then answers
    // false.
    QPointer<Behaviour> taskHost;
    int tasksRun = 0;

    std::vector<SessionData> Sessions() const override { return sessions; }
    const std::optional<AllEadResultData>& EadResults() const override { return results; }
    bool RunsTasks() const override { return taskHost != nullptr; }
    TaskHandle RunTask(Task task) override
    {
        // Counts each request to run a task, even one dropped below for want of an owner.
        ++tasksRun;
        return taskHost ? taskHost->StartTask(std::move(task)) : TaskHandle();
    }
};

class TaskHost : public Behaviour {};

class SessionGraphFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        store = std::make_shared<FakeSessionGraphStore>();
        SessionGraphStorePort::Install(store);
    }
    void TearDown() override
    {
        // The port and the time scale outlive the test, so both are put back for the next one.
        SessionGraphStorePort::Reset();
        Time::SetTimeScale(1);
        UiFixture::TearDown();
    }
    // Builds the card with the store's sessions and lets it load.
    void Build()
    {
        host = new QWidget(screen);
        host->setGeometry(0, 0, 1280, 640);
        card = SessionGraphCardView::Create(host, screen);
        screen->window()->show();
        Settle();
        graph = card->graph;
        chart = card->view.graph.Graph;
    }
    // Frames with the window's pending layout in between, until the screen stands still.
    void Settle()
    {
        // Each frame can queue new layout work, which the next round delivers.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            Step();
        }
    }
    static SessionData Session(int i, const QString& date = {}, float score = 1, float speed = 1.5f)
    {
        SessionData s;
        s.SessionNumber = i;
        s.SessionID = QStringLiteral("ses-%1").arg(i);
        // The day runs from 01 to 28 and then starts again, so index 28 has the same date as index
        // 0.
        s.dDateRun = date.isEmpty() ? QStringLiteral("2025-01-%1 10:00:00.000 +00:00").arg(1 + i % 28, 2, 10, QChar('0'))
                                    : date;
        s.sDateRunUTCOffset = QStringLiteral("+00:00");
        s.sDateRunTimezone = QStringLiteral("UTC");
        // The score goes into fNormAt4 and the speed into fScore, not the other way round.
        s.fNormAt4 = score;
        s.fScore = speed;
        // Targets repeat as 3, 4, 5.
        s.iTargets = 3 + i % 3;
        s.fTrialDuration = 8;
        s.sVXeTitle = QStringLiteral("Core tracking");
        // Odd indices get Program A and even ones program b; the phase changes at index 5. Letter
        // case differs between the values.
        s.sVXPTitle = i % 2 ? QStringLiteral("Program A") : QStringLiteral("program b");
        s.sVXPPhTitle = i < 5 ? QStringLiteral("Phase 1") : QStringLiteral("phase 2");
        s.sTrialMode = QStringLiteral("FixedAdaptive");
        s.iTrials = 16;
        return s;
    }
    std::vector<SessionPointData> Points(int n)
    {
        std::vector<SessionData> s;
        // Scores rise by 0.1 from 1, so index 5 has 1.5.
        for (int i = 0; i < n; ++i) s.push_back(Session(i, {}, 1 + i * 0.1f));
        std::vector<SessionPointData> points;
        for (int i = 0; i < n; ++i)
            points.emplace_back(i, s[std::size_t(i)].SessionID, i, s[std::size_t(i)].dDateRun, "+00:00", "UTC",
                                s[std::size_t(i)].fNormAt4, 1.5f, float(s[std::size_t(i)].iTargets), 8, "Core tracking",
                                s[std::size_t(i)].sVXPTitle, s[std::size_t(i)].sVXPPhTitle, "2D", false, "",
                                "FixedAdaptive", 16, false, false, false, false, false);
        return points;
    }
    int Shown(const std::vector<QPointer<QWidget>>& pool) const
    {
        int n = 0;
        // A marker already destroyed is null here and counts as not shown.
        for (const auto& m : pool) n += m && !m->isHidden();
        return n;
    }
    int ShownLabels() const
    {
        int n = 0;
        for (const auto& h : graph->_highlights) n += h && !h->isHidden();
        return n;
    }

    std::shared_ptr<FakeSessionGraphStore> store;
    QWidget* host = nullptr;
    SessionGraphCard* card = nullptr;
    PopulateGraphSession* graph = nullptr;
    LineChart* chart = nullptr;
};
