#pragma once
// The add-user popup: who pays, create or invite, status and user type decide the fields; the
// form is checked field by field, confirmed with a billing notice and sent as one creation,
// invitation or self-paying invitation. A created member's login information is shown to hand
// over. The second page imports members from a file (MemberImport).
#include "admin/popups/CreateUserForm.h"
#include "admin/popups/MemberAddPopup.h"
#include "admin/popups/PopupCreateUserView.h"

class PopupCreateUser : public MemberAddPopup<PopupCreateUserView> {
public:
    explicit PopupCreateUser(PopupCreateUserView built);

    void ShowPopup() override;
    void ResetFields() override;
    void OnToggleSelect() override;

    CreateUserForm::Choices ReadChoices() const;
    const std::vector<OrgInfoAdmin>& OrderedTrainers() const { return orderedAdminList; }

protected:
    void Submit() override;

private:
    void FillTrainers(const OrgInfoData& org, const QString& signedInId);
    Task Send(CreateUserForm::Choices choices);

    std::vector<OrgInfoAdmin> orderedAdminList;
    bool hasB2B2C = false;
    bool isLocalOrg = false;
    bool isAdvancedAdmin = false;
};
