#pragma once
// Result<T>: the outcome of an operation that can fail for expected reasons
// (a reply that does not parse, a missing file). Programmer errors use APP_ASSERT.
#include <QString>
#include <optional>
#include <utility>

template <class T>
class Result {
public:
    Result(T value) : _value(std::move(value)) {}
    static Result Fail(QString error)
    {
        Result r;
        r._error = std::move(error);
        return r;
    }

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }
    const T& Value() const& { return *_value; }
    T& Value() & { return *_value; }
    T&& Value() && { return std::move(*_value); }
    const T* operator->() const { return &*_value; }
    T* operator->() { return &*_value; }
    const QString& Error() const { return _error; }

private:
    Result() = default;
    std::optional<T> _value;
    QString _error;
};

struct Unit {};
using Status = Result<Unit>;
inline Status Success() { return Unit{}; }
