#pragma once
// One phase's panel: its title and session count, the collapsible body with one panel per
// session group (numbered by display position) and the slot that appends a group. It keeps
// the phase key only; the phase itself is read from the model at each use.
#include "programs/editor/AddSessionGroupSlot.h"
#include "programs/editor/Designer.h"
#include "programs/editor/PanelStates.h"
#include "programs/editor/SessionGroup.h"
#include "programs/editor/SlotView.h"
#include "ui/builder/List.h"

#include "engine/core/Behaviour.h"

#include <functional>
#include <memory>
#include <vector>

namespace ProgramManager {

struct PhaseSlotView {
    QPointer<Label> _phaseName, _phaseDetail, _addSessionGroupSessionNumber;
    QPointer<Button> _collapseButton, _editButton, _removeButton;
    QPointer<Image> _collapseArrow;
    QPointer<QWidget> _panelBody, _sessionGroupsContainer, _outline, _addSessionGroup;
    QPointer<AddSessionGroupSlot> _sessionGroupSlot;
    mutable ListRows<SessionGroupRow> groups;  // the pool refills; the view it belongs to stays
};

class PhaseSlot;

struct PhaseRow {
    PhaseSlotView view;
    SlotView addSlot;
    QPointer<PhaseSlot> panel;
};

Builder::Item PhaseSlotItem(PhaseRow& row);

class PhaseSlot : public Behaviour {
    Q_OBJECT
public:
    explicit PhaseSlot(PhaseSlotView built, SlotView addSlot) : view(std::move(built)), _addSlot(std::move(addSlot)) {}
    const PhaseSlotView view;

    // onEditClick gets the title label (the rename popup writes the new title into it);
    // onRemoved gets the phase key once the phase left the model.
    void Init(Designer* programManager, ModelRef model, int phaseCounterId, bool isPreview,
              std::function<void(Label*)> onEditClick, std::function<void(int)> onRemoved = {},
              std::shared_ptr<PanelStates> states = nullptr);
    void AddSessionGroup(int sessionGroupCounterId, int sessionIndex);
    void AddSessionGroup(const VXePtr& vxe);
    void OnSessionDelete(int index);
    void RefreshSessionNumbers();
    void RemovePhase();
    void Render();
    void ToggleCollapse();
    void CollapsePanel();
    void ExpandPanel();

    bool IsCollapsed() const { return _isCollapsed; }
    int Key() const { return _phaseCounterId; }
    int GroupCount() const { return int(_sessionGroups.size()); }
    // The panel of group `index`; none while the phase has not been expanded since its groups changed.
    SessionGroup* Group(int index) const;
    // Re-renders every group panel (after a session mode changed).
    void RenderGroups();

private:
    void SetCollapsed(bool collapsed);

    const SlotView _addSlot;
    QPointer<Designer> _programManager;
    ModelRef _model;
    std::shared_ptr<PanelStates> _states;
    std::function<void(int)> _onRemoved;
    int _phaseCounterId = 0;
    std::vector<int> _sessionGroups;  // group keys in display order
    bool _isPreview = false;
    bool _isCollapsed = true;
    bool _groupsStale = true;  // the group panels wait for the phase to be expanded
};

}  // namespace ProgramManager
