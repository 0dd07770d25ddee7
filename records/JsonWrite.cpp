/*
 * Builds an ordered JSON document in memory from typed values. A Writer stands for one slot of
 * that document, and writing a value assigns the slot. Arrays, objects and records give each child
 * a Writer of its own and call back into the typed glue, so nesting follows the recursion. ToValue
 * starts it at the root, and ToText dumps the result.
 */
#include "records/JsonWrite.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>

double FloatForWire(float value)
{
    // A shortest-form float needs far fewer than 32 characters, which leaves room for the
    // terminator strtod needs.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

double DoubleForWire(double value)
{
    // A double that holds a float exactly (a float widened on its way) prints as that float
    // did; any other double prints in its own shortest round-trip form.
    const float narrow = static_cast<float>(value);
    // 0.5 survives the narrowing and goes the float way; 0.1 does not and is returned unchanged.
    if (static_cast<double>(narrow) == value) return FloatForWire(narrow);
    return value;
}

namespace json_write {
class Writer {
public:
    explicit Writer(Json& out) : out(out) {}
    Json& out;
};

void WriteNull(Writer& w) { w.out = nullptr; }

void WriteString(Writer& w, const QString& text)
{
    // Only a null text becomes null; an empty one is written as "".
    if (text.isNull()) w.out = nullptr;
    else w.out = text.toStdString();
}

void WriteString(Writer& w, std::string_view text) { w.out = std::string(text); }
void WriteBool(Writer& w, bool value) { w.out = value; }
void WriteFloat(Writer& w, float value) { w.out = FloatForWire(value); }
void WriteDouble(Writer& w, double value) { w.out = DoubleForWire(value); }
void WriteInteger(Writer& w, long long value) { w.out = value; }
void WriteJson(Writer& w, const Json& value) { w.out = value; }

void WriteArray(Writer& w, const void* list, std::size_t count,
                void (*item)(Writer& w, const void* list, std::size_t index))
{
    Json array = Json::array();
    for (std::size_t i = 0; i < count; ++i) {
        // Built outside the array, so growth in push_back cannot invalidate the reference inner
        // holds.
        Json element;
        Writer inner(element);
        item(inner, list, i);
        array.push_back(std::move(element));
    }
    w.out = std::move(array);
}

void WriteObject(Writer& w, const void* map, void (*members)(Writer& object, const void* map))
{
    // Set before any member is written, so an empty map gives {} and not null.
    w.out = Json::object();
    members(w, map);
}

void WriteMember(Writer& object, const QString& key, const void* value, ValueWriter write)
{
    // The reference lasts only until the next key is inserted, so each member is finished first.
    Writer inner(object.out[key.toStdString()]);
    write(inner, value);
}

void WriteRecord(Writer& w, const json_read::RecordLayout& layout, const void* record)
{
    Json object = Json::object();
    const char* const base = static_cast<const char*>(record);
    for (const json_read::FieldEntry& field : layout.fields) {
        Writer inner(object[std::string(field.name)]);
        field.write(inner, base + field.offset);
    }
    w.out = std::move(object);
}

Json ToValue(const void* value, ValueWriter write)
{
    Json out;
    Writer w(out);
    write(w, value);
    return out;
}

std::string ToText(const void* value, ValueWriter write) { return ToValue(value, write).dump(); }
}  // namespace json_write
