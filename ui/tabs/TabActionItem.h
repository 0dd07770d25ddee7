#pragma once
// One tab button of a TabActionManager strip: its label, an optional icon and separator, and
// shadows on its four sides that show beside the selected tab and at the ends of the strip.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <QPointer>
#include <functional>

class TabActionManager;

class TabActionItem : public Behaviour {
public:
    QPointer<Button> _button;
    QPointer<Label> _text;
    QPointer<QWidget> _separator;
    QPointer<Image> _icon;
    QPointer<QWidget> _shadowTop, _shadowBottom, _shadowLeft, _shadowRight;

    QPointer<::TabActionManager> TabActionManager;
    std::function<void()> OnSelectEvent;
    std::function<void()> OnDeselectEvent;
    bool IsSelected = false;
    int Index = 0;

    void OnSelect();
    void OnDeselect();
    virtual void ApplyActiveStyling();
    virtual void ApplyInactiveStyling();

protected:
    void Start() override;

private:
    void SetButtonColor(const QColor& color);
    bool NeighbourUnselected(int index) const;  // exists and is not selected
};
