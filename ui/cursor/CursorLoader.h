#pragma once
// The animated busy cursor, alive for the whole run. It steps on a fixed-rate tick of real
// time, so it keeps turning while game time is paused.
#include "engine/core/Singleton.h"

#include <QPixmap>
#include <QPoint>
#include <optional>
#include <vector>

class CursorLoader : public Singleton<CursorLoader> {
public:
    std::optional<QPixmap> PostLoadCursorTexture;
    QPoint PostLoadCursorHotspot{6, 1};

    void SetSequence(std::vector<QPixmap> images, QPoint hotspot, double framesPerSecond = 30);
    void SetLoaderActive(bool isActive);
    bool IsLoaderActive() const { return _isLoaderActive; }

    // One fixed-rate tick (also called by tests).
    void FixedTick(double tickSeconds);
    void SetFixedTickLength(double seconds) { _tickLength = seconds; }
    int ShownFrame() const { return _shownFrame; }  // -1 before the first tick

protected:
    void Update() override;
    bool WantsFrames() const override { return _isLoaderActive; }

private:
    QPoint _defaultCursorHotspot{6, 1};
    std::vector<QPixmap> _loaderCursorSequence;
    QPoint _loaderCursorHotspot{16, 16};
    double _loaderCursorFramerate = 30;
    // Doubles: a float sum of 0.6 steps misses the end of the sequence by a rounding error.
    double _currentSequenceIndex = 0;
    double _tickLength = 0.02;
    double _pending = 0;
    int _shownFrame = -1;
    bool _isLoaderActive = false;
};
