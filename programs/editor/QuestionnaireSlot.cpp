/*
 * Shows and edits the questionnaire id of one session group, looking the group up by its phase and
 * group keys at each use. AssignSlot and ClearSlot write the id, redraw, and then call Notify, so
 * listeners find the model already changed. While editing, the slot also redraws on
 * OnQuestionnaireAllApply; _subscription holds that listener's id, with 0 for none. Previews
 * neither subscribe nor react to the remove button.
 */
#include "programs/editor/QuestionnaireSlot.h"

#include "ui/cursor/PointerCursor.h"

namespace ProgramManager {

void QuestionnaireSlot::Init(Designer* programManager, ModelRef model, int phaseCounterId, int sessionGroupCounterId,
                             bool isPreview)
{
    // Comes before _programManager is replaced, because the stored id belongs to the former
    // designer's event.
    Unsubscribe();
    _programManager = programManager;
    _model = std::move(model);
    _phaseCounterId = phaseCounterId;
    _sessionGroupCounterId = sessionGroupCounterId;
    _isPreview = isPreview;
    view._removeButton->onClick.RemoveAllListeners();
    if (!isPreview && programManager) {
        const EADPtr& all = programManager->QuestionnaireOnAll;
        // With A applied to all, a new group with an empty id receives A here, so the next
        // uniformity test finds no blank group. Any other id the group held is overwritten. It
        // precedes Render, which reads the id back from the model.
        if (all && !all->Instance.isEmpty())
            if (VXPPhSG* group = FindGroup(_model, phaseCounterId, sessionGroupCounterId)) group->sEADId = all->Instance;
        view._removeButton->onClick.AddListener(this, [this] { ClearSlot(); });
        Subscribe();
    }
    if (PointerCursor* cursor = PointerCursor::Instance()) cursor->AssignHoverEvent(view._removeButton);
    Render();
}

void QuestionnaireSlot::Subscribe()
{
    // The check on _subscription makes repeated calls harmless: Init followed by OnEnable would
    // otherwise add a second listener and lose the id of the first.
    if (_subscription || _isPreview || !_programManager) return;
    _subscription = _programManager->OnQuestionnaireAllApply.AddListener(this, [this] { Render(); });
}

void QuestionnaireSlot::OnEnable()
{
    // Shown again (its group expanded): follow the designer again and show what changed meanwhile.
    DropSlot::OnEnable();
    // The slot can be enabled before Init has given it a designer; there is nothing to draw yet.
    if (!_programManager || !FindPhase(_model, _phaseCounterId)) return;
    Subscribe();
    Render();
}

void QuestionnaireSlot::Unsubscribe()
{
    if (_subscription && _programManager) _programManager->OnQuestionnaireAllApply.RemoveListener(_subscription);
    // Reset even when the designer is already gone, so that a later Subscribe is not blocked by a
    // stale id.
    _subscription = 0;
}

void QuestionnaireSlot::OnDisable()
{
    // A hidden slot (a collapsed group, a row given back to the pool) follows the designer
    // again when shown.
    DropSlot::OnDisable();
    Unsubscribe();
}

void QuestionnaireSlot::Notify()
{
    if (_programManager) _programManager->OnQuestionnaireApply.Invoke();
}

void QuestionnaireSlot::AssignSlot(const EADPtr& ead)
{
    // A null questionnaire empties the group. If the group no longer exists nothing is stored, yet
    // the redraw and the notification still follow.
    if (VXPPhSG* group = FindGroup(_model, _phaseCounterId, _sessionGroupCounterId))
        group->sEADId = ead ? ead->Instance : QString();
    Render();
    Notify();
}

void QuestionnaireSlot::ClearSlot()
{
    if (VXPPhSG* group = FindGroup(_model, _phaseCounterId, _sessionGroupCounterId)) group->sEADId = QString();
    Render();
    Notify();
}

void QuestionnaireSlot::Render()
{
    if (!_programManager) return;
    // As a listener, Render can run inside OnQuestionnaireAllApply's own Invoke, so this may
    // remove the listener during that call.
    if (!FindPhase(_model, _phaseCounterId)) {
        Unsubscribe();  // the phase was removed, or another editor took the model over
        return;
    }
    const VXPPhSG* group = FindGroup(_model, _phaseCounterId, _sessionGroupCounterId);
    // An id for which the designer finds no questionnaire is drawn as empty, while the id itself
    // stays in the group.
    const EADPtr ead = group ? _programManager->FindQuestionnaire(group->sEADId) : nullptr;
    view._emptyText->SetText(_isPreview ? QStringLiteral("Empty") : QStringLiteral("Drop questionnaire"));
    if (ead) {
        if (QWidget* w = Widget()) w->setVisible(true);
        view._textUI->SetText(Designer::TitleOf(*ead));
        view._removeButton->setVisible(!_isPreview);
        view._emptyText->setVisible(false);
        view.ShowLook(true, _programManager->QuestionnaireColor(*ead));
        return;
    }
    // A preview hides the whole slot when there is nothing to show; the filled branch above makes
    // it visible again when the row is reused.
    if (_isPreview) {
        if (QWidget* w = Widget()) w->setVisible(false);
        return;
    }
    view._textUI->SetText({});
    view._removeButton->setVisible(false);
    view._emptyText->setVisible(true);
    view.ShowLook(false, _programManager->EmptyQuestionnaireSlotColor);
}

}  // namespace ProgramManager
