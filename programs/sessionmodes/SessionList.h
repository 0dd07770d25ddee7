#pragma once
// The session-mode page: lists the organisation's modes and the presets; a selected row opens
// its form beside the lists, editable for an advanced administrator on the organisation's own
// modes; creates, saves and deletes modes through the service, after which the designer's
// catalogue and the program being edited follow. Made by SessionListView::Create.
#include "programs/sessionmodes/SessionListView.h"
#include "programs/sessionmodes/SessionModeOrder.h"
#include "programs/sessionmodes/SessionModeRules.h"

#include "engine/core/Behaviour.h"

class ProgramCreationManager;

namespace ProgramManager {

class SessionList : public Behaviour {
public:
    SessionList(SessionListView built, ProgramCreationManager* designer);
    const SessionListView view;  // tests reach the widgets as list->view._saveButton

    void RenderList();
    void FillEdit(const VXePtr& vxe);  // nullptr: a new mode
    void ClearEdit();
    void OnSessionToggle(const VXePtr& mode);
    void ChangeDropdownValue(int value);
    void ChangeFields(bool isGuided, int minDuration, int maxDuration);
    void ToggleBaseParams(bool isOn);
    void ToggleAdvancedParams(bool isOn);
    void ToggleInputs(bool isInteractable);
    void Save();
    void Delete();

    bool HasRenderedOnce() const { return _hasRenderedOnce; }
    bool IsEditing() const { return _isEditing; }
    bool IsEditable() const { return _editable; }
    bool IsAdaptiveAvailable() const { return _isAdaptiveAvailable; }
    int SelectionCounter() const { return _selectionCounter; }
    const VXePtr& Selected() const { return _selected; }
    QString UsedInText() const { return _usedInText; }
    // The modes each list shows, in order.
    const std::vector<VXePtr>& CustomShown() const { return _customShown; }
    const std::vector<VXePtr>& DefaultShown() const { return _defaultShown; }
    // The form as it would be sent now.
    OrgProgramsVXe FormRecord() const;

    static constexpr float DisabledGroupAlpha = 0.4f;

protected:
    void OnEnable() override;

private:
    void SetUp();
    // The rows of both lists as the sort and the search choose, the selection and form kept.
    void RefreshRows();
    void FillNew();
    void FillExisting(const VXePtr& vxe);
    bool IsSelected(const VXePtr& mode) const;
    void RenderVXeList(const std::vector<VXePtr>& shown, ListRows<SessionRow>& rows);
    void SetUsedIn(const GetOrgProgramsResponseVXe* mode);
    void FillUsedInMenu(const GetOrgProgramsResponseVXe* mode);
    void SetDeleteState(bool interactable, const QString& tooltip);
    // Save, close and delete as the current fill left them (busy: none interactable).
    void ApplyFillState();
    void SetBusy(bool busy);
    void SwitchToFixed(bool fixed);
    Task SaveTask(OrgProgramsVXe record, QString instance, int counter);
    Task DeleteTask(QString instance);

    QPointer<ProgramCreationManager> _designer;
    bool _advancedAdmin = false;
    bool _hasRenderedOnce = false;
    bool _ordersStale = true;
    bool _isEditing = false;
    bool _editable = false;
    bool _isAdaptiveAvailable = true;
    int _selectionCounter = 0;
    VXePtr _selected;
    QString _usedInText;
    // The fill state of the buttons the busy calls take away.
    bool _deleteAllowed = false;
    QString _deleteReason;
    SessionModeOrder _customOrder, _defaultOrder;
    std::vector<VXePtr> _customShown, _defaultShown;
};

}  // namespace ProgramManager
