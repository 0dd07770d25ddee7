#pragma once
// Corrects one member's names and open-training right; owners see the delete button, usable
// only for an inactive member.
#include "admin/popups/PopupEditUserBase.h"
#include "admin/popups/PopupEditUserView.h"

#include <functional>

class PopupEditUser : public PopupEditUserBase {
public:
    explicit PopupEditUser(PopupEditUserView built);
    const PopupEditUserView view;

    // The deletion of the member being edited; until one is set, the delete button is hidden.
    std::function<void(const OrgUser&)> DeleteUser;

    void ShowPopup(const OrgUser& userData) override;
    void ResetFields() override;
    const OrgUser& EditingUser() const { return editingUser; }
    // "full" for an active member billed to the organisation whose package is not a baseline.
    static QString PackageOf(const OrgUser& member);

protected:
    void Submit() override;
    const OrgUser& EditingPerson() const override { return editingUser; }
    void SetEditingEmail(const QString& address) override { editingUser.Email = address; }
    MemberFieldView& ShownEmail() override { return const_cast<MemberFieldView&>(view.Email); }
    bool IsTrainerPopup() const override { return false; }
    // The member's own values and package: zeros and an empty package would reset them.
    Task WriteAddress(DataEditManager& hub, QString address, DataEditManager::OutcomeTextCallback sent) override;

private:
    Task Save(QString status, QString package);
    OrgUser editingUser;
};
