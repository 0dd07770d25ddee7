#pragma once
// JSON mapping of service records. A record lists its fields once with APP_FIELDS; the
// field names are the service's keys, and the listing order is the wire order.
//
//   struct AuthData { QString access_token; int expires_in = 0;
//                     APP_FIELDS(access_token, expires_in) };
//
// Reading fills the keys that are present and ignores unknown ones; a missing key or a
// null keeps the default; a value of the wrong type fails the whole parse (no partial
// record reaches a caller). Writing writes every field.
//
// This header is all that records and their readers and writers need: the text is walked and
// the document built in records/*.cpp. Code that handles document values itself (Json,
// JsonIn) includes records/Json.h.
// moc cannot parse the C++20 library headers below; it needs nothing from here.
#ifdef Q_MOC_RUN
#define APP_JSON_DECLARE(...)
#else
#include "engine/core/Result.h"
#include "records/JsonRead.h"
#include "records/JsonTraits.h"
#include "records/JsonWrite.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

// A record's reader and writer are made once, in the record's own source file, instead of in
// every file that reads or writes it: its header lists it with APP_JSON_DECLARE (after the
// record), its .cpp with APP_JSON_DEFINE. Records left out are simply made where used.
#define APP_JSON_DECLARE_ONE(T)                                                         \
    extern template bool json_read::ReadRoot<T>(json_read::Value&, void*, std::string*); \
    extern template void json_write::WriteFrom<T>(json_write::Writer&, const void*);
#define APP_JSON_DEFINE_ONE(T)                                                   \
    template bool json_read::ReadRoot<T>(json_read::Value&, void*, std::string*); \
    template void json_write::WriteFrom<T>(json_write::Writer&, const void*);
#define APP_JSON_DECLARE(...) APP_FOR_EACH(APP_JSON_DECLARE_ONE, __VA_ARGS__)
#define APP_JSON_DEFINE(...) APP_FOR_EACH(APP_JSON_DEFINE_ONE, __VA_ARGS__)

// Record -> compact JSON text.
template <class T>
std::string ToJsonText(const T& record)
{
    return json_write::ToText(&record, &json_write::WriteFrom<T>);
}

// Parses text; a syntax error or a mismatched field is a failure with a readable reason. The
// text is read straight into the record; a document that is a lone scalar is read from its
// document tree.
template <class T>
Result<T> FromJsonText(std::string_view text)
{
    T out{};
    QString error = json_read::ParseText(text, &out, &json_read::ReadRoot<T>);
    if (!error.isEmpty()) return Result<T>::Fail(std::move(error));
    return out;
}

template <class T>
Result<T> FromJsonText(const std::string& text)
{
    return FromJsonText<T>(std::string_view(text));
}
template <class T>
Result<T> FromJsonText(const char* text)
{
    return FromJsonText<T>(std::string_view(text));
}
template <class T>
Result<T> FromJsonText(const QByteArray& text)
{
    return FromJsonText<T>(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}
template <class T>
Result<T> FromJsonText(const QString& text)
{
    return FromJsonText<T>(text.toUtf8());
}
#endif  // Q_MOC_RUN
