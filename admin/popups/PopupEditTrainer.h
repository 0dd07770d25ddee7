#pragma once
// Corrects one trainer's names and two permissions (may add members, may run open training)
// for the owner; the delete button is usable only for an inactive trainer, whatever the role.
#include "admin/popups/PopupEditTrainerView.h"
#include "admin/popups/PopupEditUserBase.h"

#include <functional>

class PopupEditTrainer : public PopupEditUserBase {
public:
    static inline const QString UpdatedText = QStringLiteral("Trainer has been updated successfully");

    explicit PopupEditTrainer(PopupEditTrainerView built);
    const PopupEditTrainerView view;

    // The deletion of the trainer being edited; until one is set, the delete button is hidden.
    std::function<void(const OrgAdmin&)> DeleteTrainer;

    void ShowPopup(const OrgAdmin& trainer);
    // A plain member record carries no trainer permissions: both read as off.
    void ShowPopup(const OrgUser& userData) override;
    void ResetFields() override;
    const OrgAdmin& EditingUser() const { return editingUser; }

protected:
    void Submit() override;
    const OrgUser& EditingPerson() const override { return editingUser; }
    void SetEditingEmail(const QString& address) override { editingUser.Email = address; }
    MemberFieldView& ShownEmail() override { return const_cast<MemberFieldView&>(view.Email); }
    bool IsTrainerPopup() const override { return true; }
    // The trainer's stored names, status and permissions.
    Task WriteAddress(DataEditManager& hub, QString address, DataEditManager::OutcomeTextCallback sent) override;

private:
    Task UpdateTrainer(QString successMessage);
    OrgAdmin editingUser;
};
