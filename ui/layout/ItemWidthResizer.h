#pragma once
// Keeps its widget as wide as a reference item plus an offset, following the reference's
// width changes frame by frame.
#include "engine/core/Behaviour.h"

#include <QPointer>
#include <QWidget>

class ItemWidthResizer : public Behaviour {
    Q_OBJECT
public:
    QPointer<QWidget> ReferenceItem;
    float offset = 0;
    float refPrevWidth = -1;
    QPointer<QWidget> rtThis;  // its own widget when unset

    void Resize();

protected:
    void Awake() override;
    void Update() override;
    bool WantsFrames() const override { return false; }  // follows resizes
};
