/*
 * Turns a click on a day cell into a date for the range picker. The cell stores no date: the day
 * number is read back from the text it shows and joined with the month and year of its Controller.
 * Selecting only recolours the cell; which cell counts as selected is kept in the range.
 */
#include "ui/calendars/CalendarDateItem.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/calendars/CalendarController.h"
#include "ui/calendars/CalendarRange.h"
#include "ui/theme/PickerColors.h"

void CalendarDateItem::Awake()
{
    auto* cell = qobject_cast<QWidget*>(Host());
    // A button assigned beforehand is kept; otherwise the host itself serves if it is a Button,
    // and failing that a Button beneath it.
    if (!button && cell)
        button = qobject_cast<Button*>(cell) ? qobject_cast<Button*>(cell) : cell->findChild<Button*>();
    if (!button) return;
    button->onClick.AddListener(this, [this] { OnDateItemClick(); });
}

void CalendarDateItem::OnDateItemClick()
{
    if (!Controller || !Controller->Range) return;
    bool ok = false;
    const int day = DayText().toInt(&ok);
    // Blank or non-numeric text fails toInt, so the click is dropped.
    if (!ok) return;
    const QDate month = Controller->CurrentDate;
    Controller->Range->ClickDate(Controller->CalendarID, month.year(), month.month(), day, this);
}

void CalendarDateItem::Select(const QColor& color)
{
    auto* cell = qobject_cast<QWidget*>(Host());
    if (auto* image = qobject_cast<Image*>(cell)) image->SetColor(color);
    else if (button && button->TargetGraphic()) button->TargetGraphic()->SetColor(color);
}

void CalendarDateItem::ToggleInteractable(bool on)
{
    if (button) button->SetInteractable(on);
    // A day that cannot be picked looks it.
    auto* cell = qobject_cast<QWidget*>(Host());
    if (auto* label = cell ? cell->findChild<Label*>() : nullptr)
        label->SetTint(on ? PickerColors::TintFull() : PickerColors::TintMuted());
}

QString CalendarDateItem::DayText() const
{
    auto* cell = qobject_cast<QWidget*>(Host());
    auto* label = cell ? cell->findChild<Label*>() : nullptr;
    // Same precedence as SetDayText, label first, so the text written is the text read back.
    return label ? label->Text() : button ? button->Text() : QString();
}

void CalendarDateItem::SetDayText(const QString& text)
{
    auto* cell = qobject_cast<QWidget*>(Host());
    if (auto* label = cell ? cell->findChild<Label*>() : nullptr) label->SetText(text);
    else if (button) button->SetText(text);
}
