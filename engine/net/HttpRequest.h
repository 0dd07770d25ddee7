#pragma once
// One request as the transport sends it. No service knowledge here: callers build the URL
// and the headers.
#include "engine/net/HttpBody.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

enum class HttpVerb { Get, Post, Put, Delete };
const char* VerbName(HttpVerb verb);  // "GET", "POST", "PUT", "DELETE"

// How the reply body is handed over, beside its bytes.
enum class HttpDownload { Bytes, Text, Image, Audio };

struct HttpHeader {
    QByteArray name;
    QByteArray value;
};

struct HttpRequest {
    static constexpr int kDefaultTimeoutMs = 30000;

    HttpVerb verb = HttpVerb::Get;
    QUrl url;
    // Sent after the body's own content type, so a "Content-Type" here wins, except on a
    // multipart body, whose boundary must stay.
    QList<HttpHeader> headers;
    HttpBody body;
    HttpDownload download = HttpDownload::Bytes;
    // The request fails when no bytes move for this long; 0 waits for ever.
    int timeoutMs = kDefaultTimeoutMs;

    static HttpRequest Get(QUrl url, HttpDownload download = HttpDownload::Bytes);
    static HttpRequest Post(QUrl url, HttpBody body);
    static HttpRequest Put(QUrl url, HttpBody body);
    static HttpRequest Delete(QUrl url);

    HttpRequest& SetHeader(const QByteArray& name, const QByteArray& value);  // replaces a same-named one
    HttpRequest& SetTimeoutMs(int ms)
    {
        timeoutMs = ms;
        return *this;
    }
};
