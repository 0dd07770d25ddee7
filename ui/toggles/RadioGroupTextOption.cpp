/*
 * Connects a check box to its group and to the caller's callback: Init joins the group and
 * subscribes, and each change of the box then arrives in OnSelect with the index captured at Init.
 * Without a box, Init and SetValue do nothing.
 */
#include "ui/toggles/RadioGroupTextOption.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/ToggleGroup.h"

RadioGroupTextOption* RadioGroupTextOption::CreateDefault(QWidget* parent)
{
    auto* toggle = new Toggle(QString(), parent);
    toggle->SetLook(Toggle::Look::Radio);
    auto* option = Engine::AddComponent<RadioGroupTextOption>(toggle);
    option->_toggle = toggle;
    return option;
}

void RadioGroupTextOption::Init(ToggleGroup* group, const QString& text, int index, std::function<void(int)> callback)
{
    if (!_toggle) return;
    _toggle->SetGroup(group);
    if (_text) _text->SetText(text);
    else _toggle->SetText(text);
    _toggle->onValueChanged.AddListener(this, [this, callback, index](bool isOn) { OnSelect(isOn, callback, index); });
}

void RadioGroupTextOption::SetValue(bool isOn)
{
    if (_toggle) _toggle->SetIsOn(isOn);
}

void RadioGroupTextOption::OnSelect(bool isOn, const std::function<void(int)>& callback, int index)
{
    // Turning off is not reported, so moving from option 0 to option 2 calls back once, with 2.
    if (isOn && callback) callback(index);
}
