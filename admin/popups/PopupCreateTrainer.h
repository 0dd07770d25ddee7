#pragma once
// The add-trainer popup: create the trainer's account now (and hand over the login
// information) or invite by e-mail; the import page invites trainers from a file. A cancel
// keeps the typed names and password for the next opening.
#include "admin/popups/CreateTrainerForm.h"
#include "admin/popups/MemberAddPopup.h"
#include "admin/popups/PopupCreateTrainerView.h"

class PopupCreateTrainer : public MemberAddPopup<PopupCreateTrainerView> {
public:
    explicit PopupCreateTrainer(PopupCreateTrainerView built);

    void ShowPopup() override;
    void ResetFields() override;
    void OnToggleSelect() override;
    CreateTrainerForm::Choices ReadChoices() const;

protected:
    void Submit() override;

private:
    Task Send(CreateTrainerForm::Choices choices);
};
