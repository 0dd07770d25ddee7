#pragma once
// The JSON mapping (JsonMapping.h) together with the document types, for code that builds,
// inspects or maps document values itself. Records and the code that only reads or writes
// them as text include records/JsonMapping.h.
// moc cannot parse the C++20 library headers below; it needs nothing from here.
#ifndef Q_MOC_RUN
#include "records/JsonMapping.h"

#include <nlohmann/json.hpp>

// Record <-> JSON value.
template <class T>
Json ToJsonValue(const T& record)
{
    return json_write::ToValue(&record, &json_write::WriteFrom<T>);
}

template <class T>
Result<T> FromJsonValue(const JsonIn& j)
{
    T out{};
    QString error = json_read::ReadDocument(j, &out, &json_read::ReadRoot<T>);
    if (!error.isEmpty()) return Result<T>::Fail(std::move(error));
    return out;
}

template <class T>
Result<T> FromJsonValue(const Json& ordered)
{
    return FromJsonValue<T>(JsonIn(ordered));
}
#endif  // Q_MOC_RUN
