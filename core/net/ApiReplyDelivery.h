#pragma once
// How a reply body reaches a caller, by the reply type: raw bytes, text, a picture, a sound,
// or (any other type) a record parsed from the JSON body.
#include "core/net/ApiCall.h"
#include "core/net/AudioClipDownload.h"
#include "records/Json.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

template <class T>
struct ApiReplyDelivery {
    static constexpr HttpDownload Download = HttpDownload::Bytes;
    static QString Deliver(const HttpReply& reply, const QString&, const std::function<void(T)>& callback)
    {
        Result<T> parsed = FromJsonText<T>(reply.body);
        if (!parsed) return "Reply does not parse: " + parsed.Error();
        callback(std::move(parsed).Value());
        return {};
    }
};

template <>
struct ApiReplyDelivery<QByteArray> {
    static constexpr HttpDownload Download = HttpDownload::Bytes;
    static QString Deliver(const HttpReply& reply, const QString&, const std::function<void(QByteArray)>& callback)
    {
        callback(reply.body);
        return {};
    }
};

template <>
struct ApiReplyDelivery<QString> {
    static constexpr HttpDownload Download = HttpDownload::Text;
    static QString Deliver(const HttpReply& reply, const QString&, const std::function<void(QString)>& callback)
    {
        callback(QString::fromUtf8(reply.body));
        return {};
    }
};

template <>
struct ApiReplyDelivery<QImage> {
    static constexpr HttpDownload Download = HttpDownload::Image;
    static QString Deliver(const HttpReply& reply, const QString&, const std::function<void(QImage)>& callback)
    {
        callback(reply.image);
        return {};
    }
};

template <>
struct ApiReplyDelivery<AudioClipDownload> {
    static constexpr HttpDownload Download = HttpDownload::Audio;
    static QString Deliver(const HttpReply& reply, const QString& requestURL,
                           const std::function<void(AudioClipDownload)>& callback)
    {
        callback(AudioClipDownload{reply.body, AudioTypeOfAddress(requestURL), requestURL});
        return {};
    }
};
