#pragma once
// Reply envelope of the post-session results call.
#include "records/Envelopes.h"
#include "records/PostSession.h"

#include <optional>

struct PostSessionData : ServiceReply<std::optional<PostSession>> {};

APP_JSON_DECLARE(PostSessionData)
