#pragma once
// Writing records: every field, in the listing's order, null for an empty optional or a null
// text. Numbers follow the wire's formatting (FloatForWire). The document is built in
// JsonWrite.cpp; here only the small typed glue per field type, so the document type is not
// expanded per record where a record is written.
#ifndef Q_MOC_RUN
#include "records/JsonRead.h"
#include "records/JsonTraits.h"

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

// Number formatting of the wire: a float prints in its shortest form (1.58); a double that
// holds a float exactly prints as that float (1.58, not 1.5800000429153442).
double FloatForWire(float value);
double DoubleForWire(double value);

namespace json_write {
class Writer;  // the place in the document being written

using ValueWriter = void (*)(Writer& w, const void* value);

void WriteNull(Writer& w);
void WriteString(Writer& w, const QString& text);  // a null text is written as null
void WriteString(Writer& w, std::string_view text);
void WriteBool(Writer& w, bool value);
void WriteFloat(Writer& w, float value);
void WriteDouble(Writer& w, double value);
void WriteInteger(Writer& w, long long value);
void WriteJson(Writer& w, const Json& value);
void WriteArray(Writer& w, const void* list, std::size_t count,
                void (*item)(Writer& w, const void* list, std::size_t index));
// members calls WriteMember once per member, in the order they are to appear.
void WriteObject(Writer& w, const void* map, void (*members)(Writer& object, const void* map));
void WriteMember(Writer& object, const QString& key, const void* value, ValueWriter write);
void WriteRecord(Writer& w, const json_read::RecordLayout& layout, const void* record);

std::string ToText(const void* value, ValueWriter write);  // compact text
Json ToValue(const void* value, ValueWriter write);

template <class F>
void Write(Writer& w, const F& v)
{
    if constexpr (std::is_same_v<F, QString>) {
        WriteString(w, v);
    } else if constexpr (std::is_same_v<F, std::string>) {
        WriteString(w, std::string_view(v));
    } else if constexpr (std::is_same_v<F, bool>) {
        WriteBool(w, v);
    } else if constexpr (std::is_same_v<F, float>) {
        WriteFloat(w, v);
    } else if constexpr (std::is_same_v<F, double>) {
        WriteDouble(w, v);
    } else if constexpr (std::is_integral_v<F> || std::is_enum_v<F>) {
        WriteInteger(w, static_cast<long long>(v));
    } else if constexpr (std::is_same_v<F, Json>) {
        WriteJson(w, v);
    } else if constexpr (json_detail::IsOptional<F>::value) {
        if (v) Write(w, *v);
        else WriteNull(w);
    } else if constexpr (json_detail::IsVector<F>::value) {
        WriteArray(w, &v, v.size(), [](Writer& item, const void* list, std::size_t index) {
            Write(item, (*static_cast<const F*>(list))[index]);
        });
    } else if constexpr (json_detail::IsStringMap<F>::value) {
        WriteObject(w, &v, [](Writer& object, const void* map) {
            for (const auto& [key, item] : *static_cast<const F*>(map))
                WriteMember(object, key, &item, &WriteFrom<typename F::mapped_type>);
        });
    } else {
        static_assert(JsonRecord<F>, "field type has no JSON mapping");
        WriteRecord(w, json_read::LayoutOf<F>(), &v);
    }
}

template <class F>
void WriteFrom(Writer& w, const void* field)
{
    Write(w, *static_cast<const F*>(field));
}
}  // namespace json_write
#endif  // Q_MOC_RUN
