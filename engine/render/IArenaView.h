#pragma once
// Where the training scene hands its picture. The program shows it in an OpenGL widget made by
// the arena module (ArenaModule); headless tests use the null view, so no rendering code runs
// there.
#include "engine/render/ArenaFrame.h"

class QWidget;

class IArenaView {
public:
    virtual ~IArenaView() = default;
    // Takes the frame to show; the view draws it at most once, on its next paint.
    virtual void Present(const ArenaFrame& frame) = 0;
    // The widget to place in the scene (nullptr for the null view).
    virtual QWidget* Widget() = 0;
    virtual int PresentCount() const = 0;
    // Anti-aliasing samples (0, 2, 4, 8) from the next paint on; a view that draws no arena
    // has none.
    virtual void SetSamples(int samples) { (void)samples; }
};

class NullArenaView final : public IArenaView {
public:
    void Present(const ArenaFrame& frame) override
    {
        last = frame;
        ++_presents;
    }
    QWidget* Widget() override { return nullptr; }
    int PresentCount() const override { return _presents; }
    ArenaFrame last;

private:
    int _presents = 0;
};
