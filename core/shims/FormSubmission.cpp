/*
 * Presses the button only after a key, an interactable button and a selection found in FormFields.
 * A field that has been destroyed reads as null and is skipped.
 */
#include "core/shims/FormSubmission.h"

#include "engine/input/Input.h"
#include "engine/widgets/FocusSystem.h"

void FormSubmission::Update()
{
    if (!Input::GetKeyDown(Qt::Key_Return) && !Input::GetKeyDown(Qt::Key_Enter)) return;
    if (!SubmitButton || !SubmitButton->IsInteractable()) return;
    Selectable* selected = FocusSystem::Get().CurrentSelected();
    if (!selected) return;
    for (const QPointer<Selectable>& field : FormFields) {
        if (field && field.data() == selected) {
            SubmitButton->Press();
            return;
        }
    }
}
