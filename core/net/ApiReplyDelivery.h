#pragma once
// How a reply body reaches a caller, by the reply type: raw bytes, text, a picture, a sound,
// or (any other type) a record parsed from the JSON body. Records are read in two steps:
// Read (anywhere, a large body on a worker thread), then Deliver on the main loop.
#include "core/net/ApiCall.h"
#include "core/net/AudioClipDownload.h"
#include "records/JsonMapping.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

template <class T>
struct ApiReplyDelivery {
    static constexpr HttpDownload Download = HttpDownload::Bytes;
    static ApiReadBody Read(const QByteArray& body)
    {
        Result<T> parsed = FromJsonText<T>(body);
        if (!parsed) return {nullptr, "Reply does not parse: " + parsed.Error()};
        return {std::make_shared<T>(std::move(parsed).Value()), {}};
    }
    static constexpr ApiReader Reader = &Read;
    static QString Deliver(const HttpReply&, const QString&, ApiReadBody& read, const std::function<void(T)>& callback)
    {
        if (!read.problem.isEmpty()) return read.problem;
        if (!read.value) return QStringLiteral("Reply was not read");
        callback(std::move(*std::static_pointer_cast<T>(read.value)));
        return {};
    }
};

template <>
struct ApiReplyDelivery<QByteArray> {
    static constexpr HttpDownload Download = HttpDownload::Bytes;
    static constexpr ApiReader Reader = nullptr;
    static QString Deliver(const HttpReply& reply, const QString&, ApiReadBody&,
                           const std::function<void(QByteArray)>& callback)
    {
        callback(reply.body);
        return {};
    }
};

template <>
struct ApiReplyDelivery<QString> {
    static constexpr HttpDownload Download = HttpDownload::Text;
    static constexpr ApiReader Reader = nullptr;
    static QString Deliver(const HttpReply& reply, const QString&, ApiReadBody&,
                           const std::function<void(QString)>& callback)
    {
        callback(QString::fromUtf8(reply.body));
        return {};
    }
};

template <>
struct ApiReplyDelivery<QImage> {
    static constexpr HttpDownload Download = HttpDownload::Image;
    static constexpr ApiReader Reader = nullptr;
    static QString Deliver(const HttpReply& reply, const QString&, ApiReadBody&,
                           const std::function<void(QImage)>& callback)
    {
        callback(reply.image);
        return {};
    }
};

template <>
struct ApiReplyDelivery<AudioClipDownload> {
    static constexpr HttpDownload Download = HttpDownload::Audio;
    static constexpr ApiReader Reader = nullptr;
    static QString Deliver(const HttpReply& reply, const QString& requestURL, ApiReadBody&,
                           const std::function<void(AudioClipDownload)>& callback)
    {
        callback(AudioClipDownload{reply.body, AudioTypeOfAddress(requestURL), requestURL});
        return {};
    }
};
