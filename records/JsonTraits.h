#pragma once
// What the JSON mapping is made of: the record listing (APP_FIELDS), the value types and the
// type traits that the reader (JsonRead.h) and the writer (JsonWrite.h) share. Only the
// declarations of the document types: their definitions stay out of the files that merely
// read or write records.
#ifndef Q_MOC_RUN
#include "records/ForEach.h"

#include <QString>
#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

using Json = nlohmann::ordered_json;  // written: keys keep the record's order
using JsonIn = nlohmann::json;        // read: keyed lookups stay logarithmic on wide objects

#define APP_FIELD_VISIT(f) v(#f, f);
#define APP_FIELDS(...)                            \
    template <class V>                             \
    void Fields(V& v)                              \
    {                                              \
        APP_FOR_EACH(APP_FIELD_VISIT, __VA_ARGS__) \
    }

namespace json_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<QString, T>> : std::true_type {};
struct Probe {
    template <class F>
    void operator()(const char*, F&)
    {}
};
}

template <class T>
concept JsonRecord = requires(T& t, json_detail::Probe& p)
{
    t.Fields(p);
};

#endif  // Q_MOC_RUN
