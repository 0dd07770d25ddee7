#pragma once
// What the trainee dashboard shows but does not build: open training belongs to the session
// folder, the progress graph and the progress report to the statistics folder, the family
// invitation to the administration folder, and a feature never includes a sibling. app/
// installs the builders (EndUserPagesPort::Install in app/AppScenes.cpp); without them a page
// shows nothing, the graph is a plain line of scores and the report says it is unavailable.
#include "dashboards/home/HomeGraph.h"
#include "engine/core/Port.h"
#include "engine/core/Task.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

// The trainee's pages beside the home; billing, family, profile and coach come with the
// administration.
enum class EndUserPage { OpenTraining, IndividualStats, Coach, Billing, Family, Progress, Profile };

// The progress report as the home hands it over: the texts as shown and the points drawn.
struct ProgressReportRequest {
    QString name;    // first and last name
    QString filter;  // time and program captions, "[LAST 20 SESSIONS]" past 20 points
    QString avgImprovement, lastScore, bestScore, highestSpeed, completedSessions;
    float initialBaseline = 0;
    float currentBaseline = 0;
    std::vector<std::pair<int, float>> sessions;  // [position from 1, score], the last 20, oldest first
    QDateTime at;                                 // the press, local time
};

struct ProgressReportOutcome {
    bool saved = false;
    QString path;   // the file written
    bool inDownloads = true;  // false: the Downloads folder could not take it
    QString error;  // why nothing was written, for the user
};

class EndUserPages {
public:
    virtual ~EndUserPages() = default;
    // The page built into `host` (an empty column of the dashboard), its popups into
    // `popupLayer` (the scene's view); false when no feature builds it.
    virtual bool BuildPage(EndUserPage, QWidget* /*host*/, QWidget* /*popupLayer*/) { return false; }
    // The home's progress graph, built into `host` (a column of the graph card), its floating
    // tooltips into `popupLayer`.
    virtual std::unique_ptr<HomeGraph> BuildProgressGraph(QWidget* host, QWidget* popupLayer);
    // Writes the report document, sends it and saves the PDF (the home opens the saved file);
    // the outcome says what happened.
    virtual Task SaveProgressReport(ProgressReportRequest, ProgressReportOutcome* outcome);
    // The family invitation for the free places (first set-up or the reminder).
    virtual void ShowSubAccountPopup(int /*unassignedAccounts*/, bool /*isFirstSetup*/, QWidget* /*popupLayer*/) {}
};

using EndUserPagesPort = Port<EndUserPages>;
