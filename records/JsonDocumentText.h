#pragma once
// Document trees from JSON text, for the reader's rare paths (a lone scalar, raw document
// fields, telling broken text from a wrong type). Kept apart so the document parser is compiled
// in one small file of its own.
#ifndef Q_MOC_RUN
#include "records/JsonTraits.h"

#include <string_view>

namespace json_read {
bool IsJsonText(std::string_view text);
// False (and `out` discarded) for broken text.
bool ParseDocument(std::string_view text, Json& out);
bool ParseDocument(std::string_view text, JsonIn& out);
}  // namespace json_read
#endif  // Q_MOC_RUN
