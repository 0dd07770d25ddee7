#pragma once
// The reply envelope that most service calls share: {Data, Result, Message}, with a typed
// Data. Result is "Success" or "Fail"; only the exact text "Success" (letter case
// included) is a success.
#include "records/JsonMapping.h"

#include <QString>

inline bool IsSuccessResult(const QString& result) { return result == QLatin1String("Success"); }

template <class T>
struct ServiceReply {
    T Data{};
    QString Result;
    QString Message;  // for the user when the call failed
    APP_FIELDS(Data, Result, Message)

    bool IsSuccess() const { return IsSuccessResult(Result); }
};

struct GenericResponse : ServiceReply<QString> {};
struct GenericIntResponse : ServiceReply<int> {};
struct GenericBoolResponse : ServiceReply<bool> {};

// The body of an error reply; the runner looks for "429" in ExceptionMessage.
struct HttpErrorHandler {
    QString Message;
    QString ExceptionMessage;
    QString ExceptionType;
    QString StackTrace;
    APP_FIELDS(Message, ExceptionMessage, ExceptionType, StackTrace)
};

APP_JSON_DECLARE(GenericResponse, GenericIntResponse, GenericBoolResponse, HttpErrorHandler)
