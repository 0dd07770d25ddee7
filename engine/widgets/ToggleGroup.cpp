#include "engine/widgets/ToggleGroup.h"

#include "engine/widgets/Toggle.h"

#include <algorithm>

ToggleGroup::ToggleGroup(QObject* parent) : QObject(parent) {}

void ToggleGroup::SetAllowSwitchOff(bool on) { _allowSwitchOff = on; }

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::Toggles() const
{
    std::vector<Toggle*> out;
    for (const auto& t : _toggles)
        if (t) out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool allow = _allowSwitchOff;
    _allowSwitchOff = true;  // a forced clear, whatever the group's rule
    // Kept: a member's listener may destroy the group, whose rule is put back after the loop.
    QPointer<ToggleGroup> self(this);
    // Guarded copies: a listener may destroy a member while the others wait.
    const std::vector<QPointer<Toggle>> members = _toggles;
    for (const QPointer<Toggle>& t : members) {
        if (t) t->SetRaw(false, sendCallback);
        if (!self) return;
    }
    _allowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle* toggle)
{
    std::erase_if(_toggles, [](const QPointer<Toggle>& t) { return !t; });
    if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle)
{
    std::erase_if(_toggles, [toggle](const QPointer<Toggle>& t) { return !t || t == toggle; });
}

bool ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback)
{
    const QPointer<Toggle> turningOn(toggle);
    // The others go off first, so listeners never see two on at once.
    // Guarded copies: an off listener may destroy another member, or the group, which the
    // loop no longer reads.
    const std::vector<QPointer<Toggle>> members = _toggles;
    for (const QPointer<Toggle>& t : members)
        if (t && t != turningOn) t->SetRaw(false, sendCallback);
    return !turningOn.isNull();
}
