#pragma once
// One option of a shaped radio group: a shape and a label inside a click area, fading between
// the selected and unselected colours on game time. Among its siblings at most one is on.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/theme/ControlColors.h"
#include "ui/toggles/RadioOptionInfo.h"

#include <QPointer>

class TooltipHoverItem;

class RadioGroupShapeOption : public Behaviour {
    Q_OBJECT
public:
    // The default option: a round shape and a label in a flat click area.
    static RadioGroupShapeOption* CreateDefault(QWidget* parent);

    bool IsOn = false;
    RadioOptionInfo radioOptionInfo;
    QPointer<::Button> Button;
    QPointer<::Image> Image;
    QPointer<Label> Text;
    QPointer<TooltipHoverItem> _tooltip;
    QColor _colorTextSelected = ControlColors::RadioTextSelected();
    QColor _colorShapeSelected = ControlColors::RadioShapeSelected();
    QColor _colorTextUnselected = ControlColors::RadioTextUnselected();
    QColor _colorShapeUnselected = ControlColors::RadioShapeUnselected();
    float _fadeDuration = 0.1f;

    // Keeps the record, writing its title into a blank value (also in the caller's record).
    void Init(RadioOptionInfo& record);
    void OnSelect(bool isSkipAnimation);
    void UnselectPreviousOptionSiblings();
    // Shows the unselected look (at once or faded) and clears IsOn.
    void Unselect(bool animate);
    bool IsFading() const { return _fade.IsRunning(); }

private:
    void FadeTo(const QColor& text, const QColor& shape, bool animate);
    Task Fade(QColor text, QColor shape);
    TaskHandle _fade;
};
