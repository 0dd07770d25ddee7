#pragma once
// One option of a text radio group: a check box in the group's check-box group with its text.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>
#include <functional>

class ToggleGroup;

class RadioGroupTextOption : public Behaviour {
    Q_OBJECT
public:
    // The default option: a radio-look check box showing the text itself.
    static RadioGroupTextOption* CreateDefault(QWidget* parent);

    QPointer<Label> _text;  // optional: without it the check box shows the text
    QPointer<Toggle> _toggle;

    // Joins the group, shows the text and reports `index` each time the box turns on.
    void Init(ToggleGroup* group, const QString& text, int index, std::function<void(int)> callback);
    void SetValue(bool isOn);
    void OnSelect(bool isOn, const std::function<void(int)>& callback, int index);
};
