#include "ui/cursor/CursorLoader.h"

#include "engine/core/Time.h"
#include "engine/widgets/CursorImage.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double Epsilon = 1e-9;
}

void CursorLoader::SetSequence(std::vector<QPixmap> images, QPoint hotspot, double framesPerSecond)
{
    _loaderCursorSequence = std::move(images);
    _loaderCursorHotspot = hotspot;
    _loaderCursorFramerate = framesPerSecond;
    _currentSequenceIndex = 0;
}

void CursorLoader::SetLoaderActive(bool isActive)
{
    _isLoaderActive = isActive;
    if (isActive) return;
    _pending = 0;
    if (PostLoadCursorTexture && !PostLoadCursorTexture->isNull())
        CursorImage::Set(*PostLoadCursorTexture, PostLoadCursorHotspot);
    else CursorImage::Reset();
}

void CursorLoader::Update()
{
    if (!_isLoaderActive || _tickLength <= 0) return;
    // The frame step is a float (0.02 arrives as 0.0199999996): a tick is due within a small
    // share of its length, and the tiny overdraw this leaves is dropped rather than carried,
    // so the shortfall cannot build up frame after frame.
    const double tolerance = _tickLength * 1e-4;
    _pending += Time::UnscaledDeltaTime();
    while (_pending + tolerance >= _tickLength) {
        _pending = std::max(0.0, _pending - _tickLength);
        FixedTick(_tickLength);
    }
}

void CursorLoader::FixedTick(double tickSeconds)
{
    const int count = int(_loaderCursorSequence.size());
    if (!_isLoaderActive || count == 0) return;
    _currentSequenceIndex += tickSeconds * _loaderCursorFramerate;
    if (_currentSequenceIndex + Epsilon >= count) _currentSequenceIndex = 0;
    const int frame = std::clamp(int(std::floor(_currentSequenceIndex + Epsilon)), 0, count - 1);
    _shownFrame = frame;
    CursorImage::Set(_loaderCursorSequence[frame], _loaderCursorHotspot);
}
