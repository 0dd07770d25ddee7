#pragma once
// The session-mode writes both screens send through the write hub, awaited: a blank instance
// creates (PUT "Programs/VXe"), another updates that mode (POST), and a delete names the mode.
// Each reply carries the organisation's own modes after the change.
#include "core/edit/DataEditManager.h"
#include "engine/core/Awaitable.h"

#include <optional>
#include <tuple>
#include <vector>

namespace SessionModeCalls {

using Modes = std::vector<GetOrgProgramsResponseVXe>;
using SaveReply = std::optional<std::tuple<bool, Modes, QString>>;
using DeleteReply = std::optional<std::tuple<bool, Modes>>;

Awaitable<SaveReply> Save(DataEditManager& hub, OrgProgramsVXe record, QString instance);
Awaitable<DeleteReply> Delete(DataEditManager& hub, QString instance);

// What a save came to: the modes on success, else the text to show (the service's message,
// or the save's own when it gave none or no reply came).
struct SaveOutcome {
    bool ok = false;
    Modes modes;
    QString message;
};
SaveOutcome Read(SaveReply reply);

}  // namespace SessionModeCalls
