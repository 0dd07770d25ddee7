/*
 * Switches an entry between plain, hovered and selected looks and keeps its column informed of the
 * selection. Clicks and keys both go through OnPointerClick, which updates the entry and the
 * column before raising OnClick. Hovering changes only the look, never the selection.
 */
#include "ui/dropdowns/NestedDropdownButton.h"

#include "engine/core/EngineObject.h"
#include "ui/dropdowns/NestedDropdownColumn.h"

#include <QKeyEvent>

void NestedDropdownButton::FindParts()
{
    QWidget* own = Widget();
    if (!own) return;
    if (!imageComponent) imageComponent = qobject_cast<Image*>(own);
    if (!textComponent) textComponent = own->findChild<Label*>();
    // Climbs from the entry itself through its ancestors, checking the direct children of each,
    // and stops at the nearest level that holds a column.
    for (QObject* o = own; o && !columnComponent; o = o->parent())
        for (QObject* c : o->children())
            if (auto* column = dynamic_cast<NestedDropdownColumn*>(c)) columnComponent = column;
}

void NestedDropdownButton::Start()
{
    FindParts();
    if (QWidget* own = Widget()) own->setFocusPolicy(Qt::StrongFocus);
    if (Checkmark) Engine::SetActive(Checkmark, false);
    // A preset selection goes through Select so that the column learns of it too.
    if (IsSelected) Select();
    else PlainLook();
}

void NestedDropdownButton::Look(bool background, const QColor& text, bool checkmark)
{
    if (imageComponent) imageComponent->SetTint(background ? PickerColors::TintFull() : PickerColors::TintNone());
    if (textComponent) textComponent->SetColor(text);
    if (Checkmark) Engine::SetActive(Checkmark, checkmark);
}

void NestedDropdownButton::Select()
{
    FindParts();
    // The previous entry is cleared before the column's pointer is replaced, since afterwards it
    // could no longer be reached. Selecting the current entry again skips this.
    if (columnComponent && columnComponent->SelectedButton && columnComponent->SelectedButton != this)
        columnComponent->SelectedButton->Deselect();
    if (columnComponent) columnComponent->SetSelectedButton(this);
    IsSelected = true;
    Look(false, SelectedTextColor, true);
}

void NestedDropdownButton::Deselect()
{
    IsSelected = false;
    PlainLook();
}

QString NestedDropdownButton::GetText() const { return textComponent ? textComponent->Text() : QString(); }

void NestedDropdownButton::OnPointerClick(const PointerEventData&)
{
    if (IsSelected) {
        Deselect();
        // Deselect changes only the entry, so the column has to be told separately that nothing is
        // selected.
        if (columnComponent) columnComponent->SetSelectedButton(nullptr);
    } else {
        Select();
    }
    // Raised for selecting and deselecting alike; a listener can read IsSelected to tell which
    // happened.
    OnClick.Invoke();
}

void NestedDropdownButton::OnPointerEnter(const PointerEventData&)
{
    if (IsSelected) Look(true, SelectedTextColor, true);
    else Look(true, SelectedTextColor, false);
}

void NestedDropdownButton::OnPointerExit(const PointerEventData&)
{
    if (IsSelected) Look(false, SelectedTextColor, true);
    else PlainLook();
}

bool NestedDropdownButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Widget() && event->type() == QEvent::KeyPress && IsActiveAndEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnPointerClick(PointerEventData{});
            return true;
        }
    }
    return PointerHandler::eventFilter(watched, event);
}
