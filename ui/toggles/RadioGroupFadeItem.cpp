/*
 * Init colours each labelled direct child once, then leaves a listener on its box to recolour it
 * later.
 */
#include "ui/toggles/RadioGroupFadeItem.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

#include <QPointer>

void RadioGroupFadeItem::Init()
{
    auto* own = qobject_cast<QWidget*>(Host());
    if (!own) return;
    for (Toggle* toggle : own->findChildren<Toggle*>(QString(), Qt::FindDirectChildrenOnly)) {
        QPointer<Label> label = toggle->findChild<Label*>(QStringLiteral("Label"));
        if (!label) continue;
        label->SetColor(toggle->IsOn() ? _selectedColor : _unselectedColor);
        toggle->onValueChanged.AddListener(this, [this, label](bool isOn) {
            // The colours are read at each change, so later edits to them apply; the label may
            // have gone by then.
            if (label) label->SetColor(isOn ? _selectedColor : _unselectedColor);
        });
    }
}
