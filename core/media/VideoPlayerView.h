#pragma once
// A ready-made video block for screens that show a video with its controls: the surface on its
// backdrop, and a bar with the play/pause button and the seek bar, wired
// to a StreamVideo on the block.
#include "core/media/StreamVideo.h"

#include <QPointer>
#include <QWidget>

struct VideoPlayerView {
    QPointer<QWidget> root;
    QPointer<StreamVideo> video;
};

// Builds the block into `host` (which it fills).
VideoPlayerView BuildVideoPlayer(QWidget* host);
