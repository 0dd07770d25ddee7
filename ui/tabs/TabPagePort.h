#pragma once
// What the page tabs need from above the toolkit: the guided-tour trigger fired the first time
// certain pages open, and two facts about the signed-in trainee that gate it. app/ installs
// the real one (TabPagePortHolder::Install) over the tour engine and the data store; the
// default only logs the trigger.
#include "engine/core/Port.h"

#include <QString>

#include <utility>
#include <vector>

// A tour trigger's parameters in the order the service receives them.
using TourParameters = std::vector<std::pair<QString, QString>>;

class TabPagePort {
public:
    virtual ~TabPagePort() = default;
    // The "LoadPage" tour trigger with its parameters (the request body, e.g. "name").
    virtual void TriggerLoadPage(const TourParameters& parameters);
    // fInitialBaseline of the trainee's statistics (0: none yet).
    virtual float InitialBaseline() const { return 0; }
    // How many past sessions the data store holds.
    virtual int SessionCount() const { return 0; }
    // The signed-in user's AdvancedAdmin right, sent with the programs page's tour.
    virtual bool IsAdvancedAdmin() const { return false; }
};

using TabPagePortHolder = Port<TabPagePort>;
