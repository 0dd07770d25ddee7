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
// moc cannot parse the C++20 library headers below; it needs nothing from here.
#ifndef Q_MOC_RUN
#include "engine/core/Result.h"
#include "records/JsonRead.h"
#include "records/JsonTraits.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Number formatting of the wire: a float prints in its shortest form (1.58); a double that
// holds a float exactly prints as that float (1.58, not 1.5800000429153442).
double FloatForWire(float value);
double DoubleForWire(double value);

class JsonWriter {
public:
    explicit JsonWriter(Json& out) : _out(out) {}
    template <class F>
    void operator()(const char* key, const F& field)
    {
        _out[key] = Encode(field);
    }

    template <class F>
    static Json Encode(const F& v)
    {
        if constexpr (std::is_same_v<F, QString>) {
            return v.isNull() ? Json(nullptr) : Json(v.toStdString());
        } else if constexpr (std::is_same_v<F, std::string>) {
            return Json(v);
        } else if constexpr (std::is_same_v<F, bool>) {
            return Json(v);
        } else if constexpr (std::is_same_v<F, float>) {
            return Json(FloatForWire(v));
        } else if constexpr (std::is_same_v<F, double>) {
            return Json(DoubleForWire(v));
        } else if constexpr (std::is_integral_v<F> || std::is_enum_v<F>) {
            return Json(static_cast<long long>(v));
        } else if constexpr (std::is_same_v<F, Json>) {
            return v;
        } else if constexpr (json_detail::IsOptional<F>::value) {
            return v ? Encode(*v) : Json(nullptr);
        } else if constexpr (json_detail::IsVector<F>::value) {
            Json arr = Json::array();
            for (const auto& item : v) arr.push_back(Encode(item));
            return arr;
        } else if constexpr (json_detail::IsStringMap<F>::value) {
            Json obj = Json::object();
            for (const auto& [k, item] : v) obj[k.toStdString()] = Encode(item);
            return obj;
        } else {
            static_assert(JsonRecord<F>, "field type has no JSON mapping");
            Json obj = Json::object();
            JsonWriter w(obj);
            const_cast<F&>(v).Fields(w);
            return obj;
        }
    }

private:
    Json& _out;
};

class JsonReader {
public:
    explicit JsonReader(const JsonIn& in) : _in(in) {}
    template <class F>
    void operator()(const char* key, F& field)
    {
        if (!_error.isEmpty()) return;
        auto it = _in.find(key);
        if (it == _in.end()) return;
        if (!Decode(*it, field)) _error = QStringLiteral("field '%1' has the wrong type").arg(key);
    }
    const QString& Error() const { return _error; }

    template <class F>
    static bool Decode(const JsonIn& j, F& v)
    {
        if constexpr (std::is_same_v<F, Json>) {
            v = Json(j);
            return true;
        } else if constexpr (std::is_same_v<F, JsonIn>) {
            v = j;
            return true;
        } else if constexpr (json_detail::IsOptional<F>::value) {
            if (j.is_null()) {
                v.reset();
                return true;
            }
            typename F::value_type inner{};
            if (!Decode(j, inner)) return false;
            v = std::move(inner);
            return true;
        } else {
            if (j.is_null()) return true;  // null keeps the default
            if constexpr (std::is_same_v<F, QString>) {
                if (!j.is_string()) return false;
                v = QString::fromStdString(j.get_ref<const std::string&>());
                return true;
            } else if constexpr (std::is_same_v<F, std::string>) {
                if (!j.is_string()) return false;
                v = j.get<std::string>();
                return true;
            } else if constexpr (std::is_same_v<F, bool>) {
                if (!j.is_boolean()) return false;
                v = j.get<bool>();
                return true;
            } else if constexpr (std::is_floating_point_v<F>) {
                if (!j.is_number()) return false;
                v = j.get<F>();
                return true;
            } else if constexpr (std::is_integral_v<F>) {
                return DecodeInteger(j, v);
            } else if constexpr (std::is_enum_v<F>) {
                long long raw = 0;
                if (!DecodeInteger(j, raw)) return false;
                v = static_cast<F>(raw);
                return true;
            } else if constexpr (json_detail::IsVector<F>::value) {
                if (!j.is_array()) return false;
                F out;
                out.reserve(j.size());
                for (const auto& item : j) {
                    typename F::value_type x{};
                    if (!Decode(item, x)) return false;
                    out.push_back(std::move(x));
                }
                v = std::move(out);
                return true;
            } else if constexpr (json_detail::IsStringMap<F>::value) {
                if (!j.is_object()) return false;
                F out;
                for (auto it = j.begin(); it != j.end(); ++it) {
                    typename F::mapped_type x{};
                    if (!Decode(it.value(), x)) return false;
                    out.emplace(QString::fromStdString(it.key()), std::move(x));
                }
                v = std::move(out);
                return true;
            } else {
                static_assert(JsonRecord<F>, "field type has no JSON mapping");
                if (!j.is_object()) return false;
                JsonReader r(j);
                v.Fields(r);
                return r.Error().isEmpty();
            }
        }
    }

private:
    template <class I>
    static bool DecodeInteger(const JsonIn& j, I& v)
    {
        long double d;
        if (j.is_number_integer()) d = static_cast<long double>(j.get<long long>());
        else if (j.is_number_unsigned()) d = static_cast<long double>(j.get<unsigned long long>());
        else if (j.is_number_float()) {
            d = j.get<double>();
            if (d != static_cast<long double>(static_cast<long long>(d))) return false;
        } else return false;
        if (d < static_cast<long double>(std::numeric_limits<I>::min()) ||
            d > static_cast<long double>(std::numeric_limits<I>::max()))
            return false;
        v = static_cast<I>(d);
        return true;
    }

    const JsonIn& _in;
    QString _error;
};

// Record <-> JSON value / text.
template <class T>
Json ToJsonValue(const T& record)
{
    return JsonWriter::Encode(record);
}

template <class T>
std::string ToJsonText(const T& record)
{
    return ToJsonValue(record).dump();
}

template <class T>
Result<T> FromJsonValue(const JsonIn& j)
{
    T out{};
    if (!JsonReader::Decode(j, out)) {
        if constexpr (JsonRecord<T>) {
            if (j.is_object()) {
                JsonReader r(j);
                T probe{};
                probe.Fields(r);
                return Result<T>::Fail(r.Error());
            }
        }
        return Result<T>::Fail(QStringLiteral("unexpected JSON value"));
    }
    return out;
}

template <class T>
Result<T> FromJsonValue(const Json& ordered)
{
    return FromJsonValue<T>(JsonIn(ordered));
}

// Parses text; a syntax error or a mismatched field is a failure with a readable reason. The
// text is read straight into the record (JsonRead.h); a document that is a lone scalar goes
// through the document reader above.
template <class T>
Result<T> FromJsonText(std::string_view text)
{
    T out{};
    std::string failedKey;
    switch (json_read::Parse(text, &out, &json_read::ReadRoot<T>, &failedKey)) {
    case json_read::ParseOutcome::Done: return out;
    case json_read::ParseOutcome::Malformed: return Result<T>::Fail(QStringLiteral("malformed JSON"));
    case json_read::ParseOutcome::WrongType:
        // A text that is also broken further on (or cut short) is reported as broken.
        if (!JsonIn::accept(text)) return Result<T>::Fail(QStringLiteral("malformed JSON"));
        if (!failedKey.empty())
            return Result<T>::Fail(
                QStringLiteral("field '%1' has the wrong type").arg(QString::fromStdString(failedKey)));
        return Result<T>::Fail(QStringLiteral("unexpected JSON value"));
    case json_read::ParseOutcome::ScalarRoot: break;
    }
    JsonIn j = JsonIn::parse(text, nullptr, false);
    if (j.is_discarded()) return Result<T>::Fail(QStringLiteral("malformed JSON"));
    return FromJsonValue<T>(j);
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
