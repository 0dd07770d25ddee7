#pragma once
// Where the dual-task cards take their videos from: the protected-content cache and the
// scene's video player. app/ installs the data store's; without one no video plays.
#include "engine/core/Port.h"

#include <QPointer>

class DownloadCDNProtectedFile;
class StreamVideo;

class QuestionMedia {
public:
    virtual ~QuestionMedia() = default;
    virtual QPointer<DownloadCDNProtectedFile> Cache() { return {}; }
    // The scene's first video player, also one that is not shown.
    virtual QPointer<StreamVideo> Player() { return {}; }
};

using QuestionMediaPort = Port<QuestionMedia>;
