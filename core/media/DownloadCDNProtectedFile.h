#pragma once
// Protected content files (questionnaire and probe media, tour videos, the organisation logo)
// in the media cache of the per-user data folder: a file is asked for by its content name,
// reused for two hours, and otherwise fetched through a short-lived signed address that the
// service hands out. Held by the data store, so its downloads outlive the screen that asked.
#include "engine/core/Awaitable.h"
#include "engine/core/Behaviour.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class DownloadCDNProtectedFile : public Behaviour {
    Q_OBJECT
public:
    using Callback = std::function<void(bool success, const QString& localPath)>;

    // How long a cached file is reused, measured from its last write on the device clock.
    static constexpr qint64 CacheSeconds = 2 * 60 * 60;

    // Calls back exactly once: at once for an empty or unsafe name and for a fresh cached
    // copy, else after the downloads. A name may hold sub-folders ("a/b/c.mp4"); one that
    // would leave the cache folder fails without any request.
    void GetObject(const QString& fileName, Callback callback);
    // The awaited form: the local path, or nothing when the file cannot be had (the log says
    // why). The download runs on the data store, so the file still lands in the cache when
    // the awaiting task ends first.
    Awaitable<std::optional<QString>> Fetch(const QString& fileName);

    // The cache folder: the data folder + "/Media".
    static QString MediaFolder();
    // The device clock the freshness is measured on (tests set it).
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

private:
    // Answers `callback` at once and gives no task, or gives the download that will answer.
    Task Lookup(const QString& fileName, Callback& callback);
};
