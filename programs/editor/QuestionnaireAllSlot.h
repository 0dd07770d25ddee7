#pragma once
// The slot beside the phase editor that applies one questionnaire to every session group of
// every phase. Without conflicts it applies at once; when groups hold other questionnaires it
// asks first, listing them by phase and group number. The designer remembers the choice
// (QuestionnaireOnAll) until a single group's change makes the program no longer uniform.
#include "programs/editor/Designer.h"
#include "programs/editor/DropSlot.h"
#include "programs/editor/SlotView.h"

#include <QStringList>

namespace ProgramManager {

class QuestionnaireAllSlot : public DropSlot {
    Q_OBJECT
public:
    explicit QuestionnaireAllSlot(SlotView built)
        : DropSlot(PillDataType::Questionnaire, built._hoverImage), view(std::move(built))
    {
    }
    const SlotView view;

    void Init(Designer* programManager);
    void AssignSlot(const EADPtr& ead);
    void ApplyEADToAll(const EADPtr& ead);
    void ClearEADFromAll();
    void ClearSlot() override;
    void Render() override;

    // The conflict lines "{phase}. {title} [{groups}]" for the groups holding another
    // questionnaire; hasEmptyValues tells of groups holding none.
    static bool IsThereEADConflict(const QString& eadId, QStringList& conflicts, bool& hasEmptyValues);
    static QString ConflictMessage(const QStringList& conflicts);

protected:
    void Accept(const PillRecord& record) override { AssignSlot(record.questionnaire); }

private:
    void OnGroupQuestionnaireChanged();

    QPointer<Designer> _programManager;
};

}  // namespace ProgramManager
