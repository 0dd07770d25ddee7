#pragma once
// How one service call goes out, by name instead of by position:
//
//   co_await APIUtils::Post<QByteArray>("/authenticate?version=" + v, CallOptions().Form(fields).NoToast());
//
// Leave a setting out for the usual: the session's data store (its address, base path, token
// and sign-in count), a JSON body, the generic failure toasts, the runner's time-out.
//
// A class with a constructor, not an aggregate, on purpose: our compiler destroys twice a
// braced aggregate made inside a co_await expression, and options are made right there.
#include "core/net/IApiDataStore.h"
#include "engine/net/HttpBody.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class CallOptions {
public:
    CallOptions() {}

    // The body of a POST (raw) or PUT ("{}" when empty).
    CallOptions Json(QString text) && { return Set(&CallOptions::json, std::move(text)); }
    // POST: these fields, URL-encoded, instead of the JSON body (none: the body).
    CallOptions Form(std::optional<QList<FormField>> fields) && { return Set(&CallOptions::form, std::move(fields)); }
    // POST: these sections instead of the JSON body.
    CallOptions Multipart(QList<MultipartPart> parts) && { return Set(&CallOptions::multipart, std::move(parts)); }
    // The bearer token instead of the store's (empty: none). An absolute address never gets one.
    CallOptions Token(QString value) && { return Set(&CallOptions::token, std::move(value)); }
    // The caller shows its own failure text: no generic toast, no busy-servers check (a
    // refused token still signs out).
    CallOptions NoToast() && { return Set(&CallOptions::toast, false); }
    CallOptions Toast(bool on) && { return Set(&CallOptions::toast, on); }
    CallOptions TimeoutMs(int ms) && { return Set(&CallOptions::timeoutMs, ms); }
    CallOptions ContentTypeJson(bool on) && { return Set(&CallOptions::contentTypeJson, on); }
    // No registry entry and no reply handling at all (analytics events).
    CallOptions FireAndForget(bool on = true) && { return Set(&CallOptions::fireAndForget, on); }
    // Exactly this data store, or none (nullptr). Unset: the session's data store for a
    // service path, none for an absolute address (sent as it is, without token, never
    // dropped for a sign-out).
    CallOptions Store(IApiDataStore* value) && { return Set(&CallOptions::store, value); }
    // Awaited forms: the call runs as a task of the session's data store, so it goes on (and
    // its reply is handled) when the awaiting task ends first, as a scene change may end it.
    CallOptions OnStore(bool on = true) && { return Set(&CallOptions::onStore, on); }

    QString json;
    std::optional<QList<FormField>> form;
    std::optional<QList<MultipartPart>> multipart;
    std::optional<QString> token;
    bool toast = true;
    int timeoutMs = 0;  // 0: APIUtils::DefaultTimeoutMs
    bool contentTypeJson = true;
    bool fireAndForget = false;
    std::optional<IApiDataStore*> store;
    bool onStore = false;

private:
    template <class M, class V>
    CallOptions Set(M CallOptions::*member, V&& value)
    {
        this->*member = std::forward<V>(value);
        return std::move(*this);
    }
};
