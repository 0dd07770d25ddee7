#pragma once
// The pointer of the arena drag in the training scene: a press counts only over the drawn
// arena (a press on a HUD control turns nothing), and the ball under the pointer comes from
// the view's own ray. Without a view (headless) it is the plain input.
#include "training/controller/ArenaPointer.h"

#include <QPointer>

class ArenaPresenter;

class ArenaViewPointer final : public ArenaPointer {
public:
    explicit ArenaViewPointer(ArenaPresenter* presenter);
    bool Pressed() const override;
    bool OverBall() const override;

private:
    bool HasView() const;
    QPointer<ArenaPresenter> _presenter;
};
