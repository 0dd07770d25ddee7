#pragma once
// The reader's quick pass: one walk over the text, byte by byte, that reads each value into its
// field as it comes. It takes only what it can read with certainty: strict JSON, plain escapes,
// numbers it can convert exactly. Anything else (a wrong type, broken text, a surrogate escape,
// a 19-digit integer, nesting beyond kDeepest) stops it with false, and the parse starts over
// with the full reader (JsonRead.cpp), which then gives the record or the reason. So the quick
// pass never decides an error, and where it succeeds the full reader reads the same record.
#ifndef Q_MOC_RUN
#include "records/JsonRead.h"

#include <QString>

#include <string>
#include <string_view>

namespace json_read::text {
struct Cursor {
    const char* p;
    const char* end;
    int depth = 0;
};
inline constexpr int kDeepest = 256;

// Each Take* reads the value at the cursor (after any blanks) and moves past it; false leaves
// the cursor anywhere (the pass is then abandoned).
bool TakeNull(Cursor& c);  // false, and nothing taken, for a value other than null
bool TakeString(Cursor& c, QString& out);
bool TakeString(Cursor& c, std::string& out);
bool TakeBool(Cursor& c, bool& out);
bool TakeDouble(Cursor& c, double& out);
bool TakeWhole(Cursor& c, long double lowest, long double highest, long double& out);
bool TakeRaw(Cursor& c, std::string_view& out);  // any value, as written
bool TakeArray(Cursor& c, void* context, bool (*item)(Cursor& c, void* context));
bool TakeObject(Cursor& c, void* context, bool (*entry)(Cursor& c, std::string_view key, void* context));
// Plain fields are read here; `other` reads a field of any other type.
bool TakeRecord(Cursor& c, const RecordLayout& layout, char* base,
                bool (*other)(Cursor& c, const FieldEntry& field, char* place));
bool AtEnd(Cursor& c);  // only blanks remain

// Whether a key as written (after its opening quote, with `readable` bytes from there) is
// `quoted`, a field's name with its closing quote (RecordLayout::quoted).
bool KeyIs(const char* raw, std::size_t readable, const std::string& quoted);
const FieldEntry* FieldNamed(const RecordLayout& layout, std::string_view key);
// A whole number written with a fraction ("3.0") counts; 3.5 does not. The range is checked
// before any conversion to an integer, which is undefined beyond the integer's range (1e30).
bool WholeWithin(double d, long double lowest, long double highest, long double& out);

// The text of a field. A list's records repeat many texts field by field (titles, modes,
// programs): the thread keeps the last short text of each field, and a repeat shares that
// string instead of being converted and allocated again (and freed again with the list).
QString FieldText(const FieldEntry& field, std::string_view text, bool ascii);
}  // namespace json_read::text
#endif  // Q_MOC_RUN
