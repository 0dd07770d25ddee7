#pragma once
// The add-user popup: who pays, create or invite, status and user type decide the fields; the
// form is checked field by field, confirmed with a billing notice and sent as one creation,
// invitation or self-paying invitation. A created member's login information is shown to hand
// over. The second page imports members from a file (MemberImport).
#include "admin/popups/CreateUserForm.h"
#include "admin/popups/MemberFormFields.h"
#include "admin/popups/MemberImport.h"
#include "admin/popups/MemberTables.h"
#include "admin/popups/PopupCreateUserView.h"
#include "records/OrgRecords.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupManager.h"

#include <memory>
#include <vector>

class PopupCreateUser : public PopupManager {
public:
    explicit PopupCreateUser(PopupCreateUserView built);
    ~PopupCreateUser() override;
    const PopupCreateUserView view;  // tests reach the widgets as popup->view.FirstName.input

    QPointer<PopupConfirm> Confirm;  // the screen's one confirmation dialog
    MemberTablesRefetch RefetchTables;

    void ShowPopup() override;
    void ResetFields() override;
    void OnToggleSelect();
    void CopyCredentials();
    void SwitchPage(int page);  // 0 the form, 1 the import

    CreateUserForm::Choices ReadChoices() const;
    MemberImport& Import() { return *_import; }

    // The rows behind the lists, in display order.
    const std::vector<OrgInfoGroup>& OrderedGroups() const { return orderedGroupList; }
    const std::vector<OrgInfoAdmin>& OrderedTrainers() const { return orderedAdminList; }
    const std::vector<OrgInfoProgram>& OrderedPrograms() const { return orderedProgramList; }

protected:
    void Start() override;
    void Submit() override;

private:
    void FillLists(const OrgInfoData& org, const QString& signedInId);
    Task Send(CreateUserForm::Choices choices);
    void Finish();
    Task
    ScrollToTop();  // at the end of the frame, once the rows have settled  // the busy line hidden, the buttons back

    std::vector<OrgInfoGroup> orderedGroupList;
    std::vector<OrgInfoAdmin> orderedAdminList;
    std::vector<OrgInfoProgram> orderedProgramList;
    bool hasB2B2C = false;
    bool isLocalOrg = false;
    bool isAdvancedAdmin = false;
    std::unique_ptr<MemberImport> _import;
    const MemberFormFields _fields;
};
