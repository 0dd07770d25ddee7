/*
 * Colours the label once at start by its number's sign; a text such as "1.5" keeps its colour.
 */
#include "ui/visuals/RedGreenText.h"

#include "engine/widgets/Label.h"

void RedGreenText::Start()
{
    auto* label = qobject_cast<Label*>(Host());
    if (!label) return;
    bool whole = false;
    const long long value = label->Text().trimmed().toLongLong(&whole);
    if (whole) label->SetColor(value < 0 ? RedColor : GreenColor);
}
