#include "records/JsonDocumentText.h"

#include <nlohmann/json.hpp>

// The parser of the written (ordered) document type has a file of its own
// (JsonOrderedDocumentText.cpp): each parser alone takes seconds to compile.
namespace json_read {
bool IsJsonText(std::string_view text) { return JsonIn::accept(text); }

bool ParseDocument(std::string_view text, JsonIn& out)
{
    out = JsonIn::parse(text, nullptr, false);
    return !out.is_discarded();
}
}  // namespace json_read
