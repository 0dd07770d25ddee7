#pragma once
// Fits its widget's minimum height to the screen: the screen height less the margins while
// that is below MaxSize plus the margins, else MaxSize; again whenever the screen resizes.
#include "engine/core/Behaviour.h"
#include "ui/layout/LayoutHelper.h"

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <vector>

class LayoutElementScreenAdapter : public Behaviour {
    Q_OBJECT
public:
    int TopMargin = 0;
    int BottomMargin = 0;
    int MaxSize = 0;
    QPointer<QWidget> layoutElement;  // its own widget when unset
    std::vector<QPointer<LayoutHelper>> layoutHelper;
    QPointer<QWidget> canvas;  // the screen-wide widget
    QSize res;

    void UpdateLayoutElementSize();

protected:
    void Start() override;
    void Update() override;
    bool WantsFrames() const override { return false; }  // follows resizes
};
