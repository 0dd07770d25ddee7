#pragma once
// A frame-rate label for trying out the scene: "FPS :" and the rounded rate twice a second,
// "Pause" while the time scale is not 1. On a widget host it is drawn at (5, 40), 100 × 25
// pixels from the top left, above the host's other children, in red.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Label.h"
#include "ui/theme/TextStyles.h"

#include <QPointer>
#include <QRect>
#include <QString>

class Fps : public Behaviour {
    Q_OBJECT
public:
    static constexpr QRect LabelRect{5, 40, 100, 25};
    QString label;
    float count = 0;
    TextStyle guiStyle;
    // The label's text for a frame time (seconds) at a time scale.
    static QString LabelFor(float timeScale, float frameTime);
    Label* View() const { return _view; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Task Run();
    QPointer<Label> _view;
};
