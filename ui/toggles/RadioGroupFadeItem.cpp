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
        QPointer<RadioGroupFadeItem> self(this);
        toggle->onValueChanged.AddListener([self, label](bool isOn) {
            if (self && label) label->SetColor(isOn ? self->_selectedColor : self->_unselectedColor);
        });
    }
}
