/*
 * Writes one questionnaire's Instance into every session group and keeps the designer's
 * QuestionnaireOnAll in step with what the groups hold. A drop ends in AssignSlot, which reaches
 * ApplyEADToAll directly or through the confirm popup; the remove button runs ClearSlot. Both
 * update the designer and the model first and raise OnQuestionnaireAllApply last, because the
 * group slots redraw from the model. In the other direction, OnQuestionnaireApply reports a single
 * group's change and makes this slot test again whether all groups agree.
 */
#include "programs/editor/QuestionnaireAllSlot.h"

#include "programs/editor/PhaseManager.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/popups/PopupConfirm.h"

namespace ProgramManager {

void QuestionnaireAllSlot::Init(Designer* programManager)
{
    // Has to run before the pointer is replaced, or a second Init would leave this slot listening
    // to the former designer. It empties the whole event, not just this slot's entry.
    if (_programManager) _programManager->OnQuestionnaireApply.RemoveAllListeners();
    _programManager = programManager;
    view._emptyText->SetText(QStringLiteral("Drop a questionnaire to use it in every session"));
    view._removeButton->onClick.RemoveAllListeners();
    view._removeButton->onClick.AddListener(this, [this] { ClearSlot(); });
    if (programManager)
        programManager->OnQuestionnaireApply.AddListener(this, [this] { OnGroupQuestionnaireChanged(); });
    if (PointerCursor* cursor = PointerCursor::Instance()) cursor->AssignHoverEvent(view._removeButton);
    Render();
}

bool QuestionnaireAllSlot::IsThereEADConflict(const QString& eadId, QStringList& conflicts, bool& hasEmptyValues)
{
    conflicts.clear();
    hasEmptyValues = false;
    if (!PhaseManager::Data) return false;
    int phaseNumber = 0;
    // The numbers count positions in the loop, not dictionary keys, so they stay gapless after a
    // removal. If the second phase, "Warmup", has other questionnaires in its groups 1 and 3, the
    // line reads "2. Warmup [1, 3]". Blank ids set the flag but are no conflict.
    for (const auto& [phaseKey, phase] : PhaseManager::Data->PhaseDict) {
        ++phaseNumber;
        QStringList groups;
        int groupNumber = 0;
        for (const auto& [groupKey, group] : phase.SessionGroupDict) {
            ++groupNumber;
            if (group.sEADId.trimmed().isEmpty()) hasEmptyValues = true;
            else if (group.sEADId != eadId) groups << QString::number(groupNumber);
        }
        if (!groups.isEmpty())
            conflicts << QStringLiteral("%1. %2 [%3]").arg(phaseNumber).arg(phase.Title, groups.join(QStringLiteral(", ")));
    }
    return !conflicts.isEmpty();
}

QString QuestionnaireAllSlot::ConflictMessage(const QStringList& conflicts)
{
    QString text = QStringLiteral("You already have a questionnaire applied to the following session(s):\n\n");
    for (const QString& line : conflicts) text += line + QLatin1Char('\n');
    text += QStringLiteral("\nAre you sure you want to replace these questionnaires?");
    return text;
}

void QuestionnaireAllSlot::AssignSlot(const EADPtr& ead)
{
    if (!ead) return;
    QStringList conflicts;
    bool hasEmptyValues = false;
    // Groups without a questionnaire are filled without asking, so hasEmptyValues is ignored here.
    // Groups already holding this same questionnaire raise no question either.
    if (!IsThereEADConflict(ead->Instance, conflicts, hasEmptyValues)) {
        ApplyEADToAll(ead);
        return;
    }
    PopupConfirm* confirm = _programManager ? _programManager->PopupConfirm.data() : nullptr;
    if (!confirm) return;
    confirm->ShowPopup(ConflictMessage(conflicts), WarningColor::Yellow, QStringLiteral("YES"), false, false, nullptr);
    // Drops the handler of an earlier question, which would otherwise apply its own questionnaire
    // too when this one is answered.
    confirm->OnContinue.RemoveAllListeners();
    confirm->OnContinue.AddListener(this, [this, ead] { ApplyEADToAll(ead); });
}

void QuestionnaireAllSlot::ApplyEADToAll(const EADPtr& ead)
{
    if (!_programManager) return;
    _programManager->QuestionnaireOnAll = ead;
    // A null questionnaire writes an empty id into every group. OnQuestionnaireApply is not raised
    // for these writes, so OnGroupQuestionnaireChanged does not run on them.
    if (PhaseManager::Data)
        for (auto& [phaseKey, phase] : PhaseManager::Data->PhaseDict)
            for (auto& [groupKey, group] : phase.SessionGroupDict) group.sEADId = ead ? ead->Instance : QString();
    Render();
    _programManager->OnQuestionnaireAllApply.Invoke();
}

// Touches the model only; ClearSlot adds the redraw and the event.
void QuestionnaireAllSlot::ClearEADFromAll()
{
    if (!PhaseManager::Data) return;
    for (auto& [phaseKey, phase] : PhaseManager::Data->PhaseDict)
        for (auto& [groupKey, group] : phase.SessionGroupDict) group.sEADId = QString();
}

void QuestionnaireAllSlot::ClearSlot()
{
    if (!_programManager) return;
    _programManager->QuestionnaireOnAll = nullptr;
    ClearEADFromAll();
    Render();
    _programManager->OnQuestionnaireAllApply.Invoke();
}

void QuestionnaireAllSlot::OnGroupQuestionnaireChanged()
{
    if (!_programManager || !_programManager->QuestionnaireOnAll) return;
    QStringList conflicts;
    bool hasEmptyValues = false;
    // A blank group breaks uniformity as much as a different one: with A applied to three groups,
    // emptying one gives no conflict line but sets hasEmptyValues, and the choice is dropped. The
    // ids in the groups stay as they are.
    if (IsThereEADConflict(_programManager->QuestionnaireOnAll->Instance, conflicts, hasEmptyValues) || hasEmptyValues) {
        _programManager->QuestionnaireOnAll = nullptr;
        Render();
    }
}

void QuestionnaireAllSlot::Render()
{
    if (!_programManager) return;
    const EADPtr& all = _programManager->QuestionnaireOnAll;
    view._removeButton->setVisible(true);
    // A questionnaire with a blank Instance is drawn as empty. The remove button stays visible but
    // cannot be pressed then.
    if (!all || all->Instance.trimmed().isEmpty()) {
        view._textUI->SetText({});
        view._emptyText->setVisible(true);
        view._removeButton->SetInteractable(false);
        view.ShowLook(false, _programManager->EmptyQuestionnaireSlotColor);
        return;
    }
    view._textUI->SetText(Designer::TitleOf(*all));
    view._emptyText->setVisible(false);
    view._removeButton->SetInteractable(true);
    view.ShowLook(true, _programManager->QuestionnaireColor(*all));
}

}  // namespace ProgramManager
