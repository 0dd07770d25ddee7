#pragma once
// What the results step reads from the session's data store: the past sessions and the
// exercise they are compared with, the profile's initial baseline and the recorded session it
// sends. DataManagerResultsStore connects it to DataManager and app/ installs it
// (ResultsStorePort); the defaults describe no store: nothing to compare, no call.
#include "engine/core/Port.h"
#include "engine/core/Task.h"
#include "records/CapturedData.h"
#include "records/ExerciseRecords.h"
#include "records/SessionData.h"

#include <optional>
#include <vector>

class IApiDataStore;

class ResultsStore {
public:
    virtual ~ResultsStore() = default;
    // The store the results call runs against and the long-lived owner of its task; none while
    // no store runs.
    virtual IApiDataStore* Api() { return nullptr; }
    virtual void RunTask(Task) {}
    virtual std::vector<SessionData> PastSessions() const { return {}; }
    // False when the session list was not read (the read failed or did not parse): the
    // average and the best are then unknown, not those of a first session.
    virtual bool PastSessionsKnown() const { return true; }
    virtual CurrentExerciseData CurrentSelectedData() const { return {}; }
    // fInitialBaseline of the profile; 0 without one.
    virtual float InitialBaseline() const { return 0; }
    virtual std::optional<CapturedData> RecordedSession() const { return std::nullopt; }
};

using ResultsStorePort = Port<ResultsStore>;
