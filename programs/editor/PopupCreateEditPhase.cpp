/*
 * Builds the phase name popup and turns its submit into a create or a rename callback. ShowPopup
 * decides the mode: a given phase is stored in _phase for renaming, an empty optional means a new
 * one. Submit reads that same member to choose between OnSubmitEdit and OnSubmitCreate. The popup
 * changes no model itself; it only passes the finished phase on.
 */
#include "programs/editor/PopupCreateEditPhase.h"

#include "ui/builder/Popup.h"
#include "ui/hover/CustomOutline.h"
#include "ui/toasts/ShowToast.h"

#include <QUuid>

namespace ProgramManager {

PopupCreateEditPhase* PopupCreateEditPhaseView::Create(QWidget* overlay)
{
    using namespace Builder;
    PopupCreateEditPhaseView v;
    v.frame = Popup(QString(),
                    {Text(QStringLiteral("Create Phase"), TextStyles::PopupTitle()).Name("HeaderText").Bind(v.HeaderText),
                     Text(QStringLiteral("Name"), TextStyles::Label()),
                     Field(Styles::Field(), QStringLiteral("The phase's name")).Name("NameInput").Bind(v.NameInput)},
                    {PushButton(QStringLiteral("Cancel"), ButtonStyles::Secondary()).Name("CancelButton").Cancels(),
                     PushButton(QStringLiteral("Add"), ButtonStyles::Primary()).Name("SubmitButton").Submits()})
                  .Name(QStringLiteral("PopupCreateEditPhase"))
                  .Width(PopupWidth::M)
                  .Spacing(Space::S)
                  .ActionsGap(Space::S)
                  .Make(overlay);
    v.NameOutline = Engine::AddComponent<CustomOutline>(v.NameInput);
    v.NameOutline->CreateEdges(v.NameInput);
    // Read out before the view is moved into the component.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupCreateEditPhase>(root, std::move(v));
}

// The base is initialised before the members, so it copies the frame while built is still whole;
// the move comes second.
PopupCreateEditPhase::PopupCreateEditPhase(PopupCreateEditPhaseView built)
    : PopupManager(built.frame), view(std::move(built))
{
}

void PopupCreateEditPhase::ShowPopup(std::optional<VXPPh> phase, int phaseCounterId)
{
    PopupManager::ShowPopup();
    // Clears the red left by an earlier refused submit.
    view.NameOutline->RemoveColorOverride();
    const bool renaming = phase.has_value();
    view.NameInput->SetText(renaming ? phase->Title : QString());
    view.HeaderText->SetText(renaming ? QStringLiteral("Edit Phase") : QStringLiteral("Create Phase"));
    if (SubmitButton) SubmitButton->SetText(renaming ? QStringLiteral("Save") : QStringLiteral("Add"));
    // Moved only now, as the title was still needed above.
    _phase = std::move(phase);
    _phaseCounterId = renaming ? phaseCounterId : -1;
    view.NameInput->setFocus(Qt::PopupFocusReason);
}

void PopupCreateEditPhase::Submit()
{
    const QString name = view.NameInput->Text();
    // Trimming serves the test alone: three spaces are refused, while " Warm-up " passes and keeps
    // its spaces.
    if (name.trimmed().isEmpty()) {
        view.NameOutline->OverrideColor(Palette::Danger());
        Toasts::Show(NotificationType::ERROR, QStringLiteral("Please enter a name"), 8);
        PostSubmit();
        // Returning here skips CancelFlow and leaves _phase set, so the next submit is still a
        // rename if this one was.
        return;
    }
    if (_phase) {
        // A copy with only the title replaced, so the phase's other fields reach the handler
        // unchanged.
        VXPPh renamed = *_phase;
        renamed.Title = name;  // as typed, spaces included
        const int key = _phaseCounterId;
        _phase.reset();
        if (OnSubmitEdit) OnSubmitEdit(key, std::move(renamed));
    } else {
        VXPPh created;
        // New phases get their identity here, a random UUID in lower case without braces; a rename
        // keeps the existing Instance.
        created.Instance = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
        created.Title = name;
        created.Description = QString();
        if (OnSubmitCreate) OnSubmitCreate(std::move(created));
    }
    PostSubmit();
    CancelFlow(true);
}

}  // namespace ProgramManager
