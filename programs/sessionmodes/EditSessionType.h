#pragma once
// The program wizard's session-mode popup: creates a mode or changes one of the organisation's
// own without leaving the wizard. Page 1 saves an adaptive mode at once or goes on to page 2,
// which holds what a fixed mode needs. After a save the designer's catalogue, palettes and
// the groups of the program being edited follow, and the popup closes; a failure keeps it
// open with the input. Return presses the page's main button, Escape closes. Made by
// EditSessionTypeView::Create, closed.
#include "programs/sessionmodes/EditSessionTypeView.h"
#include "records/ProgramCatalogue.h"
#include "records/ProgramRequests.h"
#include "ui/popups/PopupManager.h"

class ProgramCreationManager;

namespace ProgramManager {

class EditSessionType : public PopupManager {
public:
    // The mode being edited, with its numbers read as whole numbers.
    struct SessionType {
        QString Instance, Title, Description, VXeTemplate, TrialMode;
        int Targets = 0, Seconds = 0, Trials = 0;
        bool OpticFlow = false;
        double fAnswerDuration = 0, fIndexDuration = 0, fSpeedOverride = 0;
        static SessionType From(const GetOrgProgramsResponseVXe& mode);
    };

    explicit EditSessionType(EditSessionTypeView built);
    const EditSessionTypeView view;  // tests reach the widgets as popup->view.NextButton

    void InitCreate(ProgramCreationManager* programManager);
    void InitEdit(const SessionType& sessionType, ProgramCreationManager* programManager);
    void ResetAllFields();
    void ResetAdvancedValues();
    void ChangeDropdownValue(int value);
    void ChangeFields(bool isGuided, int minDuration, int maxDuration);
    void AdaptiveToggleChanged(bool selected);
    void ToggleAdvancedParams(bool display);
    void NextPage(bool forward);
    void SaveType();

    bool IsEditing() const { return isEditing; }
    bool IsAdvanced() const { return isAdvanced; }
    int Page() const { return _page; }
    bool IsSaving() const { return _saving; }
    OrgProgramsVXe FormRecord() const;

protected:
    void Awake() override;
    void Update() override;
    bool WantsFrames() const override { return IsOpen(); }  // Escape
    void Submit() override;

private:
    void SetPage(int page);
    void SetSaving(bool saving);
    Task SaveTask(OrgProgramsVXe record, QString instance);

    QPointer<ProgramCreationManager> programManager;
    bool prevIsUserDefaultValue = true;
    bool isEditing = false;
    SessionType editingSessionType;
    // Whether the user may see the advanced values: false until the user record says so.
    bool isAdvanced = false;
    int _page = 1;
    bool _saving = false;
};

}  // namespace ProgramManager
