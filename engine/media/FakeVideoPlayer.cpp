/*
 * Simulates playback by adding the steps given to Advance to a position, without decoding
 * anything.
 */
#include "engine/media/FakeVideoPlayer.h"

#include <algorithm>
#include <cmath>

void FakeVideoPlayer::SetSource(const QUrl& url)
{
    _source = url;
    _prepared = false;
    _error = false;
    _time = 0;
}

void FakeVideoPlayer::Prepare()
{
    if (failsToLoad) {
        _error = true;
        emit ErrorOccurred("cannot load " + _source.toString());
        return;
    }
    if (preparesAtOnce) FinishPreparing();
}

void FakeVideoPlayer::FinishPreparing()
{
    _prepared = true;
    emit FrameChanged();
}

// Length is 0 until prepared, so an earlier seek lands on 0.
void FakeVideoPlayer::SetTime(double seconds) { _time = std::clamp(seconds, 0.0, Length()); }

void FakeVideoPlayer::Advance(double dt)
{
    if (!_playing || !_prepared || dt <= 0) return;
    _time += dt;
    if (_time < length) return;
    if (_looping) {
        // Keeps the overshoot: with length 2, position 2.2 becomes 0.2.
        _time = std::fmod(_time, length);
        return;
    }
    // Settled before the signal, so a listener may restart playback.
    _time = length;
    _playing = false;
    emit EndReached();
}
