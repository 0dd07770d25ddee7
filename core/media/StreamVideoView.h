#pragma once
// The widgets a StreamVideo plays on and shows around the picture, as the screen that holds
// the player builds them (BuildVideoPlayer, or a screen of its own): the surface, the optional
// backgrounds and loading icon, and the control bar with its play and pause faces and its seek
// bar. Any of them may be left out; the player then does without.
#include "engine/widgets/Image.h"
#include "engine/widgets/RawImage.h"

#include <QPointer>
#include <QWidget>

class VideoSliderControls;

struct StreamVideoView {
    QPointer<Image> BGImage;
    QPointer<Image> BGFadeImage;
    QPointer<::RawImage> RawImage;
    QPointer<QWidget> LoadingIcon;
    QPointer<QWidget> Controls;
    QPointer<QWidget> PauseBtnImage;
    QPointer<QWidget> PlayBtnImage;
    QPointer<Image> ProgressBar;
    QPointer<::VideoSliderControls> VideoSliderControls;  // the seek bar's pointer handling
};
