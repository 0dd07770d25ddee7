#pragma once
// The key help under the arena: the ordinary set, or the set of a session with a core-plus
// trial (speed keys and hint).
#include <QPointer>
#include <QWidget>

class KeyboardControlsOverlay {
public:
    QPointer<QWidget> _normalControls;
    QPointer<QWidget> _sustainControls;
    void ToggleSustainControls(bool value) const
    {
        if (_normalControls) _normalControls->setVisible(!value);
        if (_sustainControls) _sustainControls->setVisible(value);
    }
};
