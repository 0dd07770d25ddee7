#include "programs/assign/ListReorderingItem.h"

#include "engine/core/EngineObject.h"
#include "ui/theme/ProgramPalette.h"

void ListReorderingItem::SetElementsVisible(bool visible)
{
    _empty = !visible;
    // The title stays, empty, so the row keeps its columns; the tick box and lock keep their room.
    if (!visible && Label) Label->SetText(QString());
    for (QWidget* w : {static_cast<QWidget*>(OrderButtons.data()), static_cast<QWidget*>(Lock.data()),
                       static_cast<QWidget*>(Checkbox.data())})
        if (w) Engine::SetActive(w, visible);
    if (Background) Background->SetColor(visible ? (Checkbox && Checkbox->IsOn() ? Palette::QueueRowTicked()
                                                                                 : Palette::QueueRowFill())
                                                 : Palette::QueueRowEmpty());
}
