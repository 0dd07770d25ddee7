#pragma once
// The callback shapes that most writes share, as reply and failure handlers of a
// GenericResponse call. `reload`: the organisation record is read again after any reply
// (never after a failed request), before the caller hears of it.
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteCall.h"
#include "records/Envelopes.h"

class WriteReplies {
public:
    enum class Text { Message, Data };

    // true only for "Success"; false for any other reply and for a failed request.
    static WriteHandlers<GenericResponse> Flag(DataEditManager::FlagCallback callback, bool reload = false);
    // The flag and the reply's Message (or Data, and for a refusal with a blank Data its Message);
    // a failed request gives "Something went wrong".
    static WriteHandlers<GenericResponse> FlagText(DataEditManager::FlagTextCallback callback, bool reload = false,
                                                   Text text = Text::Message);
    // Success, a refusal with the reply's Message, or a failed request; the text is empty
    // unless refused.
    static WriteHandlers<GenericResponse> OutcomeText(DataEditManager::OutcomeTextCallback callback,
                                                      bool reload = false);
    // The reply as it came; a failed request gives a "Fail" reply with `failureMessage`.
    static WriteHandlers<GenericResponse> Record(DataEditManager::ReplyCallback<GenericResponse> callback,
                                                 QString failureMessage, bool reload = false);
    // A refusal told apart from a failed request (after which the runner has shown its toast).
    static WriteHandlers<GenericResponse> Outcome(DataEditManager::OutcomeCallback callback);
    static GenericResponse Failed(const QString& message);
    static void ReloadOrganization();
};
