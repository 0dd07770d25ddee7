#pragma once
// A program's phase editor: a column of phase panels over the shared editing model, the
// add-phase button and the naming popup. Two live on the designer page (the wizard's and the
// preview's, read-only); whichever was initialised last owns the model. Phase keys count per
// editor, group keys across all editors; neither counter ever goes back.
#include "programs/editor/Designer.h"
#include "programs/editor/EditingModel.h"
#include "programs/editor/PanelStates.h"
#include "programs/editor/PhaseSlot.h"
#include "ui/builder/List.h"

#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace ProgramManager {

class PhaseManager;
class PopupCreateEditPhase;

struct PhaseManagerView {
    QPointer<QWidget> _phaseSlotContainer;
    mutable ListRows<PhaseRow> phases;  // the pool refills; the view it belongs to stays
    QPointer<Button> _addPhaseButton;
    QPointer<PopupCreateEditPhase> _createEditPhasePopup;

    // The editor as a builder item (its popup goes into `popupLayer` when given); `made`
    // receives the controller once the item is built.
    static Builder::Item Item(PhaseManagerView& v, QPointer<PhaseManager>& made, QWidget* popupLayer);
};

class PhaseManager : public Behaviour {
    Q_OBJECT
public:
    explicit PhaseManager(PhaseManagerView built);
    const PhaseManagerView view;

    // The model of the editor initialised last.
    static inline std::shared_ptr<ProgramManager::Data> Data;
    // The last group key handed out, by any editor.
    static inline int SessionGroupCounter = 0;

    void Init(Designer* programManager, const GetOrgProgramsResponseVXP* program, bool isPreview);
    VXPPh FormatVXPPh(const GetOrgProgramsResponseVXPPh& phase) const;
    int AddPhase(VXPPh phase);
    void RefreshSessionRender();
    // Opens the naming popup: for the phase under `phaseKey` (its title label gets the new
    // name), or for a new phase with -1.
    void ShowCreateEditPhasePopup(int phaseKey, Label* phaseText);

    int PhaseCounter() const { return _phaseCounter; }
    bool IsPreview() const { return _isPreview; }
    const std::vector<int>& PhaseKeys() const { return _phaseSlots; }
    PhaseSlot* Panel(int index) const;

private:
    // Shows one panel per phase key, in order.
    void FillPanels();
    void OnPhaseRemoved(int phaseKey);

    QPointer<Designer> _programManager;
    std::vector<int> _phaseSlots;  // phase keys in order of creation
    int _phaseCounter = 0;
    bool _isPreview = false;
    std::shared_ptr<PanelStates> _states = std::make_shared<PanelStates>();
};

}  // namespace ProgramManager
