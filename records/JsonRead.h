#pragma once
// Reading records straight from JSON text, without building a document first: the text is
// walked once and each member lands in its field as it comes. The rules are those of the
// mapping (Json.h): exact key names, a missing key or a null keeps the default, unknown keys
// are skipped, a value of the wrong type fails the whole parse.
//
// The walking itself lives in JsonRead.cpp; here only the small typed glue per field type,
// and a table per record (name, place, reader and writer of each field) made once from its
// APP_FIELDS. The same walk also reads a document tree (JsonIn), so neither the text reader
// nor the tree reader is expanded per record where a record is read.
#ifndef Q_MOC_RUN
#include "records/JsonTraits.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace json_write {
class Writer;
template <class F>
void WriteFrom(Writer& w, const void* field);
}

namespace json_read {
class Value;  // one value of the text or tree being read

using FieldReader = bool (*)(Value& value, void* field);
using FieldWriter = void (*)(json_write::Writer& w, const void* field);
// The plain field types that a record's walk reads in place; every other type (and any value
// a plain read does not take: a null, an escaped string, a fraction in an integer) goes
// through the field's reader.
enum class FieldKind : std::uint8_t { Other, Text, Int, Float, Double, Bool };
struct FieldEntry {
    std::string_view name;
    std::ptrdiff_t offset = 0;
    FieldReader read = nullptr;
    FieldWriter write = nullptr;
    FieldKind kind = FieldKind::Other;
};
struct RecordLayout {
    std::vector<FieldEntry> fields;     // in the record's order
    std::vector<std::uint32_t> byName;  // indices of fields, sorted by name
    std::vector<std::string> quoted;    // each name with its closing quote, as a key is written
    void Finish();
};

// The walking primitives. Each returns false on a value of the wrong type (or malformed text,
// which the parse reports as such).
bool IsNull(Value& v);
bool ReadString(Value& v, QString& out);
bool ReadString(Value& v, std::string& out);
bool ReadBool(Value& v, bool& out);
bool ReadDouble(Value& v, double& out);
bool ReadWhole(Value& v, long double lowest, long double highest, long double& out);
bool ReadJsonValue(Value& v, Json& out);
bool ReadJsonValue(Value& v, JsonIn& out);
// reserve, when given, learns the number of items where it is known without a walk (a tree).
bool ReadArray(Value& v, void* context, bool (*item)(Value& v, void* context),
               void (*reserve)(void* context, std::size_t count) = nullptr);
bool ReadObject(Value& v, void* context, bool (*entry)(std::string_view key, Value& v, void* context));
bool ReadRecord(Value& v, const RecordLayout& layout, void* record, std::string* failedKey);

// ScalarRoot: a document that is a lone scalar (or a processor without the reader's kernel):
// ParseText reads it from a document tree instead.
enum class ParseOutcome { Done, Malformed, WrongType, ScalarRoot };
using RootReader = bool (*)(Value& v, void* out, std::string* failedKey);
ParseOutcome Parse(std::string_view text, void* out, RootReader root, std::string* failedKey);
// The reasons given to callers: empty when `out` was read, else "malformed JSON", "field 'X'
// has the wrong type" or "unexpected JSON value".
QString ParseText(std::string_view text, void* out, RootReader root);
QString ReadDocument(const JsonIn& document, void* out, RootReader root);

template <class F>
bool Read(Value& v, F& out);

template <class F>
bool ReadInto(Value& v, void* field)
{
    return Read(v, *static_cast<F*>(field));
}

template <class F>
constexpr FieldKind KindOf()
{
    if constexpr (std::is_same_v<F, QString>) return FieldKind::Text;
    else if constexpr (std::is_same_v<F, int>) return FieldKind::Int;
    else if constexpr (std::is_same_v<F, float>) return FieldKind::Float;
    else if constexpr (std::is_same_v<F, double>) return FieldKind::Double;
    else if constexpr (std::is_same_v<F, bool>) return FieldKind::Bool;
    else return FieldKind::Other;
}

class LayoutBuilder {
public:
    LayoutBuilder(const void* base, RecordLayout& layout) : _base(static_cast<const char*>(base)), _layout(layout) {}
    template <class F>
    void operator()(const char* key, F& field)
    {
        Add({key, reinterpret_cast<const char*>(&field) - _base, &ReadInto<F>, &json_write::WriteFrom<F>,
             KindOf<F>()});
    }

private:
    // Out of line: the list's growth code is made once, not once per file that declares a record.
    void Add(FieldEntry entry);
    const char* _base;
    RecordLayout& _layout;
};

// Made once per record type, on first use (thread-safe).
template <class T>
const RecordLayout& LayoutOf()
{
    static const RecordLayout layout = [] {
        RecordLayout made;
        T prototype{};
        LayoutBuilder builder(&prototype, made);
        prototype.Fields(builder);
        made.Finish();
        return made;
    }();
    return layout;
}

template <class F>
bool Read(Value& v, F& out)
{
    if constexpr (std::is_same_v<F, Json> || std::is_same_v<F, JsonIn>) {
        return ReadJsonValue(v, out);
    } else if constexpr (json_detail::IsOptional<F>::value) {
        if (IsNull(v)) {
            out.reset();
            return true;
        }
        typename F::value_type inner{};
        if (!Read(v, inner)) return false;
        out = std::move(inner);
        return true;
    } else {
        if (IsNull(v)) return true;  // null keeps the default
        if constexpr (std::is_same_v<F, QString> || std::is_same_v<F, std::string>) {
            return ReadString(v, out);
        } else if constexpr (std::is_same_v<F, bool>) {
            return ReadBool(v, out);
        } else if constexpr (std::is_floating_point_v<F>) {
            double d = 0;
            if (!ReadDouble(v, d)) return false;
            out = static_cast<F>(d);
            return true;
        } else if constexpr (std::is_integral_v<F> || std::is_enum_v<F>) {
            using I = std::conditional_t<std::is_enum_v<F>, long long, F>;
            long double d = 0;
            if (!ReadWhole(v, static_cast<long double>(std::numeric_limits<I>::min()),
                           static_cast<long double>(std::numeric_limits<I>::max()), d))
                return false;
            out = static_cast<F>(static_cast<I>(d));
            return true;
        } else if constexpr (json_detail::IsVector<F>::value) {
            F items;
            if (!ReadArray(
                    v, &items,
                    [](Value& item, void* context) {
                        // Read in place: a failed item fails the list, which is then dropped.
                        return Read(item, static_cast<F*>(context)->emplace_back());
                    },
                    [](void* context, std::size_t count) { static_cast<F*>(context)->reserve(count); }))
                return false;
            out = std::move(items);
            return true;
        } else if constexpr (json_detail::IsStringMap<F>::value) {
            F entries;
            if (!ReadObject(v, &entries, [](std::string_view key, Value& item, void* context) {
                    typename F::mapped_type x{};
                    if (!Read(item, x)) return false;
                    static_cast<F*>(context)->insert_or_assign(
                        QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())), std::move(x));
                    return true;
                }))
                return false;
            out = std::move(entries);
            return true;
        } else {
            static_assert(JsonRecord<F>, "field type has no JSON mapping");
            return ReadRecord(v, LayoutOf<F>(), &out, nullptr);
        }
    }
}

template <class T>
bool ReadRoot(Value& v, void* out, std::string* failedKey)
{
    if constexpr (JsonRecord<T>) return IsNull(v) || ReadRecord(v, LayoutOf<T>(), out, failedKey);
    else return Read(v, *static_cast<T*>(out));
}
}  // namespace json_read
#endif  // Q_MOC_RUN
