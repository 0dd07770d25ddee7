/*
 * Binds each row's settings button to the group drawn there. The listener holds a copy of the
 * group and replaces the previous one, so a redrawn slot opens only its current group.
 */
#include "core/tables/TableColumnGroupButtons.h"

void TableColumnGroupButtons::SetProperty(int index, const OrgGroup& data)
{
    if (!HasSlot(index) || !_buttons[std::size_t(index)].Settings) return;
    Button* settings = _buttons[std::size_t(index)].Settings;
    settings->onClick.RemoveAllListeners();
    settings->onClick.AddListener(this, [this, data] {
        if (ShowEditGroup) ShowEditGroup(data);
    });
    settings->setVisible(true);
}

void TableColumnGroupButtons::Clear(int index)
{
    if (HasSlot(index) && _buttons[std::size_t(index)].Settings) _buttons[std::size_t(index)].Settings->setVisible(false);
}
