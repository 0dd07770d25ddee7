#pragma once
// What came back for one request. A failure is told by errorText: no connection, refused and
// timed out have status code 0; an HTTP error keeps its status and its body.
#include "engine/net/HttpRequest.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

struct HttpReply {
    int statusCode = 0;
    QString errorText;  // empty on success
    QByteArray body;    // read for every verb and for error statuses too
    QList<HttpHeader> headers;
    QByteArray contentType;
    qint64 elapsedMs = 0;
    bool timedOut = false;

    QString text;           // Text downloads: the body as UTF-8
    QImage image;           // Image downloads
    QString fileExtension;  // Audio downloads: of the URL's path, lower case with the dot (".mp3")

    bool Ok() const { return errorText.isEmpty() && statusCode < 400; }
    QByteArray Header(const QByteArray& name) const;  // letter case ignored; empty when missing
};
