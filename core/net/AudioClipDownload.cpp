#include "core/net/AudioClipDownload.h"

#include <QFileInfo>
#include <QRegularExpression>

AudioType AudioTypeOfAddress(const QString& path)
{
    QString file = path.trimmed();
    // Signed content addresses carry their signature in the query.
    const qsizetype cut = file.indexOf(QRegularExpression("[?#]"));
    if (cut >= 0) file.truncate(cut);
    const QString ext = QFileInfo(file).suffix().trimmed().toLower();
    if (ext == "mp3" || ext == "mp2" || ext == "mpg" || ext == "mpeg" || ext == "m2v") return AudioType::MPEG;
    if (ext == "wav" || ext == "wave") return AudioType::WAV;
    if (ext == "ogg") return AudioType::OGGVORBIS;
    if (ext == "aif" || ext == "aiff" || ext == "aifc") return AudioType::AIFF;
    if (ext == "it") return AudioType::IT;
    return AudioType::UNKNOWN;
}
