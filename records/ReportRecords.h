#pragma once
// Report documents for the report service, which turns one into a PDF file. Every document is
// {"template": {"name": ...}, "data": {...}}; the template's name picks the layout:
// "ProgressionWidget", "BaselineWidget", "ImprovementWidget" (the statistics graphs) and
// "UserProgression" (the trainee home's progress report).
#include "records/JsonMapping.h"

#include <QString>
#include <utility>
#include <vector>

struct ReportTemplate {
    QString name;
    APP_FIELDS(name)
};

// The trainee home's progress report. Its points ("sessions", pairs of session number and
// score) are a list of lists, which records do not carry: WriteUserProgressReport adds them.
struct ReportUserProgressDataStats {
    QString avgImprovement;
    QString lastScore;
    QString bestScore;
    QString highestSpeed;
    QString completedSessions;
    APP_FIELDS(avgImprovement, lastScore, bestScore, highestSpeed, completedSessions)
};

struct ReportUserProgressData {
    QString name;    // first name, a blank, last name
    QString date;    // today as "MMMM dd, yyyy"
    QString filter;  // period " • " program, "[LAST 20 SESSIONS]" appended beyond 20 points
    ReportUserProgressDataStats stats;
    QString initialBaseline;  // "0.00"
    QString currentBaseline;  // "0.00"
    APP_FIELDS(name, date, filter, stats, initialBaseline, currentBaseline)
};

// "template" is a keyword of the language: the documents list their two members by hand.
#define APP_REPORT_DOCUMENT(Data)  \
    ReportTemplate template_;      \
    Data data;                     \
    template <class V>             \
    void Fields(V& v)              \
    {                              \
        v("template", template_);  \
        v("data", data);           \
    }

struct ReportUserProgressDataTemplate {
    APP_REPORT_DOCUMENT(ReportUserProgressData)
};

// The progression graph's report: the last 20 sessions of each drawn user.
struct ReportProgressionWidgetSession {
    QString name;
    std::vector<float> series;
    APP_FIELDS(name, series)
};

struct ReportProgressionWidgetData {
    QString name;
    QString date;
    QString filter;
    std::vector<int> sessionIndexes;
    std::vector<ReportProgressionWidgetSession> sessions;
    APP_FIELDS(name, date, filter, sessionIndexes, sessions)
};

struct ReportProgressionWidgetDataTemplate {
    APP_REPORT_DOCUMENT(ReportProgressionWidgetData)
};

// The baseline graph's report: initial (ib) and current (cb) baselines.
struct ReportBaselineWidgetIBCB {
    QString name;
    float ib = 0;
    float cb = 0;
    APP_FIELDS(name, ib, cb)
};

struct ReportBaselineWidgetData {
    QString name;
    QString date;
    QString filter;
    ReportBaselineWidgetIBCB averageSelectedUsers;
    ReportBaselineWidgetIBCB orgData;
    std::vector<ReportBaselineWidgetIBCB> sessions;
    APP_FIELDS(name, date, filter, averageSelectedUsers, orgData, sessions)
};

struct ReportBaselineWidgetDataTemplate {
    APP_REPORT_DOCUMENT(ReportBaselineWidgetData)
};

// The improvement graph's report: one bar per user, in percent.
struct ReportImprovementWidgetSession {
    QString name;
    float value = 0;
    APP_FIELDS(name, value)
};

struct ReportImprovementWidgetData {
    QString name;
    QString date;
    QString filter;
    std::vector<ReportImprovementWidgetSession> sessions;
    APP_FIELDS(name, date, filter, sessions)
};

struct ReportImprovementWidgetDataTemplate {
    APP_REPORT_DOCUMENT(ReportImprovementWidgetData)
};

#undef APP_REPORT_DOCUMENT

namespace ReportNames {
inline const QString Progression = QStringLiteral("ProgressionWidget");
inline const QString Baseline = QStringLiteral("BaselineWidget");
inline const QString Improvement = QStringLiteral("ImprovementWidget");
inline const QString UserProgression = QStringLiteral("UserProgression");
}

// One point of the trainee home's graph: its position among all points shown (from 0) and its score.
struct ReportPoint {
    int index = 0;
    float score = 0;
};

// The progress report's text: the document's JSON with "sessions" written by hand as the last
// member of "data", one [index + 1,score] pair per point of the last 20 given (all when fewer).
// Numbers are written the same in every language ("1.5", never "1,5").
QString WriteUserProgressReport(const ReportUserProgressDataTemplate& document, const std::vector<ReportPoint>& points);

APP_JSON_DECLARE(ReportTemplate, ReportUserProgressDataTemplate, ReportProgressionWidgetDataTemplate,
                 ReportBaselineWidgetDataTemplate, ReportImprovementWidgetDataTemplate)
