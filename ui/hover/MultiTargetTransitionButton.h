#pragma once
// A button whose state colour tints its target graphic and every graphic beside it (the
// direct children of the target's parent), for cards drawn from several pieces.
#include "engine/widgets/Button.h"

#include <QPointer>
#include <optional>
#include <vector>

class MultiTargetTransitionButton : public Button {
public:
    explicit MultiTargetTransitionButton(const QString& text = {}, QWidget* parent = nullptr);

    const std::vector<QPointer<Graphic>>& Graphics();
    void ColorTween(const QColor& targetColor, bool instant);
    // Applies the current state's colour (state changes call it by themselves).
    void DoStateTransition(bool instant);

protected:
    bool event(QEvent* event) override;

private:
    QColor StateColor(State state) const;
    std::vector<QPointer<Graphic>> _graphics;
    bool _collected = false;
    std::optional<State> _applied;
};
