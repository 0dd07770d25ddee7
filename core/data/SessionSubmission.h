#pragma once
// Sends a finished session: the result call, then (once the service holds the session) the
// questionnaire result of each level, then waits until no call is running at all. It keeps,
// for the session it last sent, which levels the service has taken, so that a resubmission
// after a failure sends the questionnaire results that did not arrive, even when the service
// answers that it already holds the session itself.
#include "engine/core/Task.h"
#include "records/CapturedData.h"
#include "records/EADResults.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <set>

class DataManager;

class SessionSubmission {
public:
    static inline const QString ResultsEndPoint = QStringLiteral("enduser/SetUserVXoResults");
    static inline const QString EADResultsEndPoint = QStringLiteral("account/posteadresults");

    static Task Run(QPointer<DataManager> store, CapturedData capturedData, std::optional<EADResults> programEAD,
                    std::optional<EADResults> phaseEAD, std::optional<EADResults> exerciseEAD,
                    std::function<void(bool)> callback);
    // "Fail" with a message that mentions "already" (any letter case): the service holds it.
    static bool IsAlreadyHeld(const QString& result, const QString& message);
    static void ResetForTests();

private:
    struct Progress {
        QString sessionKey;
        bool attempted = false;  // a submission of this session ran before
        std::set<int> arrived;   // levels (0 program, 1 phase, 2 exercise) the service took
    };
    static QString SessionKey(const CapturedData& data, const QString& json);
    static Progress _progress;
};
