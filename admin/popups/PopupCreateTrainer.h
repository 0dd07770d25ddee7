#pragma once
// The add-trainer popup: create the trainer's account now (and hand over the login
// information) or invite by e-mail; the import page invites trainers from a file. A cancel
// keeps the typed names and password for the next opening.
#include "admin/popups/CreateTrainerForm.h"
#include "admin/popups/MemberFormFields.h"
#include "admin/popups/MemberImport.h"
#include "admin/popups/MemberTables.h"
#include "admin/popups/PopupCreateTrainerView.h"
#include "records/OrgRecords.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupManager.h"

#include <memory>
#include <vector>

class PopupCreateTrainer : public PopupManager {
public:
    explicit PopupCreateTrainer(PopupCreateTrainerView built);
    ~PopupCreateTrainer() override;
    const PopupCreateTrainerView view;

    QPointer<PopupConfirm> Confirm;
    MemberTablesRefetch RefetchTables;

    void ShowPopup() override;
    void ResetFields() override;
    void OnToggleSelect();
    void SwitchPage(int page);
    CreateTrainerForm::Choices ReadChoices() const;
    MemberImport& Import() { return *_import; }

protected:
    void Start() override;
    void Submit() override;

private:
    Task Send(CreateTrainerForm::Choices choices);
    void Finish();
    Task ScrollToTop();  // at the end of the frame, once the rows have settled

    std::vector<OrgInfoGroup> orderedGroupList;
    std::vector<OrgInfoProgram> orderedProgramList;
    std::unique_ptr<MemberImport> _import;
    const MemberFormFields _fields;
};
