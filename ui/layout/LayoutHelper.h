#pragma once
// Rebuilds the layout of its widget's subtree now, one frame later, or both (content whose
// size is known only after a frame of layout).
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

class LayoutHelper : public Behaviour {
    Q_OBJECT
public:
    bool RefreshOnStart = false;  // rebuild once, a frame after it starts

    void RefreshLayout();
    void RefreshLayoutNextFrame();
    void RefreshLayoutBoth();
    int RefreshCount() const { return _refreshes; }

protected:
    void Start() override;

private:
    Task AfterAFrame(bool always);
    int _refreshes = 0;
};
