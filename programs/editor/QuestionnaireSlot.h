#pragma once
// A session group's questionnaire: a drop stores the questionnaire's Instance, the remove
// button empties it; either tells the designer (OnQuestionnaireApply). While editing, the slot
// follows the questionnaire applied to all groups (OnQuestionnaireAllApply) until it is
// destroyed, hidden, or its phase is gone; a new group takes that questionnaire over.
#include "programs/editor/Designer.h"
#include "programs/editor/DropSlot.h"
#include "programs/editor/SlotView.h"

namespace ProgramManager {

class QuestionnaireSlot : public DropSlot {
    Q_OBJECT
public:
    explicit QuestionnaireSlot(SlotView built)
        : DropSlot(PillDataType::Questionnaire, built._hoverImage), view(std::move(built))
    {
    }
    const SlotView view;

    void Init(Designer* programManager, ModelRef model, int phaseCounterId, int sessionGroupCounterId, bool isPreview);
    void AssignSlot(const EADPtr& ead);
    void ClearSlot() override;
    void Render() override;
    bool FollowsAllGroups() const { return _subscription != 0; }

protected:
    void Accept(const PillRecord& record) override { AssignSlot(record.questionnaire); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void Notify();

    QPointer<Designer> _programManager;
    ModelRef _model;
    bool _isPreview = false;
    int _phaseCounterId = 0;
    int _sessionGroupCounterId = 0;
    Event<>::Id _subscription = 0;
};

}  // namespace ProgramManager
