#pragma once
// A sound fetched by the runner, with the format its address names; the media layer makes a
// playable clip of it.
#include <QByteArray>
#include <QString>

enum class AudioType { UNKNOWN, MPEG, WAV, OGGVORBIS, AIFF, IT };

struct AudioClipDownload {
    QByteArray data;
    AudioType type = AudioType::UNKNOWN;
    QString url;
};

// By the extension of the address's path (lower-cased, trimmed); a query or fragment behind
// the file name is not part of the extension.
AudioType AudioTypeOfAddress(const QString& path);
