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

private:
    Task Save(QString status, QString package);
    QColor defaultDeleteButtonTextColor;
    OrgUser editingUser;
};
