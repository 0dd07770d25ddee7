#pragma once
// Names a new phase or renames one. A blank name is refused with the field's outline pinned
// red; a name is kept as typed. Return submits.
#include "programs/editor/EditingModel.h"
#include "ui/popups/PopupFrameView.h"
#include "ui/popups/PopupManager.h"

#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

#include <QPointer>

#include <functional>
#include <optional>

class CustomOutline;

namespace ProgramManager {

class PopupCreateEditPhase;

struct PopupCreateEditPhaseView {
    PopupFrameView frame;
    QPointer<Label> HeaderText;
    QPointer<InputField> NameInput;
    QPointer<CustomOutline> NameOutline;
    static PopupCreateEditPhase* Create(QWidget* overlay);
};

class PopupCreateEditPhase : public PopupManager {
    Q_OBJECT
public:
    explicit PopupCreateEditPhase(PopupCreateEditPhaseView built);
    const PopupCreateEditPhaseView view;

    std::function<void(VXPPh)> OnSubmitCreate;
    std::function<void(int, VXPPh)> OnSubmitEdit;

    using PopupManager::ShowPopup;
    // A phase to rename (with its key), or none for a new one (key -1).
    void ShowPopup(std::optional<VXPPh> phase, int phaseCounterId);
    int PhaseKey() const { return _phaseCounterId; }

protected:
    void Submit() override;

private:
    std::optional<VXPPh> _phase;
    int _phaseCounterId = -1;
};

}  // namespace ProgramManager
