/*
 * Parses JSON text into the ordered document tree.
 */
#include "records/JsonDocumentText.h"

#include <nlohmann/json.hpp>

namespace json_read {
bool ParseDocument(std::string_view text, Json& out)
{
    // The false turns exceptions off, so broken text gives a discarded value.
    out = Json::parse(text, nullptr, false);
    return !out.is_discarded();
}
}  // namespace json_read
