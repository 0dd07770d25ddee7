#pragma once
// What an awaited service call gives its task: the typed reply, or the failure (status,
// message, time-out, the error body), or neither when the reply was dropped because the user
// signed out meanwhile (the callback forms then call nothing either).
#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

struct ApiFailure {
    int status = 0;   // HTTP status; 0: no connection, refused or timed out
    QString message;  // the transport's error text, or why the reply does not fit the type
    bool timedOut = false;
    QByteArray body;  // an error reply's body (the service's error record)
    bool unreadable = false;  // the reply came but does not fit the type
};

template <class T>
class ApiResult {
public:
    static ApiResult Success(T value)
    {
        ApiResult r;
        r._value = std::move(value);
        return r;
    }
    static ApiResult Failed(ApiFailure failure)
    {
        ApiResult r;
        r._failure = std::move(failure);
        return r;
    }
    static ApiResult Dropped()
    {
        ApiResult r;
        r._dropped = true;
        return r;
    }

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }
    bool IsDropped() const { return _dropped; }
    const T& Value() const& { return *_value; }
    T&& Value() && { return std::move(*_value); }
    const ApiFailure& Failure() const { return _failure; }

private:
    ApiResult() = default;
    std::optional<T> _value;
    ApiFailure _failure;
    bool _dropped = false;
};
