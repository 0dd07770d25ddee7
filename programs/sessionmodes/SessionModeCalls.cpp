/*
 * Wraps the write hub's callback calls as awaitables and reduces a save's reply to an outcome a
 * screen can show.
 */
#include "programs/sessionmodes/SessionModeCalls.h"

#include "core/edit/WriteAwait.h"

namespace SessionModeCalls {

Awaitable<SaveReply> Save(DataEditManager& hub, OrgProgramsVXe record, QString instance)
{
    return AwaitWrite<bool, Modes, QString>([&hub, record = std::move(record), instance = std::move(instance)](
                                                auto done) { return hub.ProgramsVXe(record, instance, done); });
}

Awaitable<DeleteReply> Delete(DataEditManager& hub, QString instance)
{
    return AwaitWrite<bool, Modes>(
        [&hub, instance = std::move(instance)](auto done) { return hub.DeleteProgramsVXe(instance, done); });
}

// A missing reply and a false flag both leave ok false and modes empty. The message is trimmed
// first, so one of blanks alone also gives way to the standard error text.
SaveOutcome Read(SaveReply reply)
{
    SaveOutcome outcome;
    if (reply && std::get<0>(*reply)) {
        outcome.ok = true;
        outcome.modes = std::move(std::get<1>(*reply));
        return outcome;
    }
    outcome.message = reply ? std::get<2>(*reply).trimmed() : QString();
    if (outcome.message.isEmpty()) outcome.message = DataEditManager::SessionTypeErrorText;
    return outcome;
}

}  // namespace SessionModeCalls
