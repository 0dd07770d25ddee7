#pragma once
// Takes a new e-mail address and hands it to whoever opened the popup (the member or trainer
// edit popup, the own profile), which checks it, sends it and marks the field. A change that
// went through closes the popup; anything else keeps it open with what was typed.
//
//   email->ShowPopup([this](QString address, PopupChangeEmail::Done done) {
//       return SubmitEmail(address, std::move(done));   // a Task that calls done(changed) once
//   });
#include "admin/popups/PopupChangeEmailView.h"
#include "engine/core/Task.h"
#include "ui/popups/PopupManager.h"

#include <functional>

class PopupChangeEmail : public PopupManager {
public:
    using Done = std::function<void(bool changed)>;
    // Runs as a task of this popup (it ends with the popup), so `done` may be called as late
    // as the owner's write answers.
    using Owner = std::function<Task(QString newAddress, Done done)>;

    explicit PopupChangeEmail(PopupChangeEmailView built);
    const PopupChangeEmailView view;

    using PopupManager::PostSubmit;
    using PopupManager::ShowPopup;
    // Opens empty for `owner`; `dimBehind`: the fade over what opened it (the edit popups
    // have it, the profile page does not).
    void ShowPopup(Owner owner, bool dimBehind = true);
    void ResetFields() override;
    // The buttons back; a change that went through also closes the popup with reset.
    void PostSubmit(bool isSuccess);
    // The new address's outline pinned red, or back to normal.
    void MarkAddress(bool invalid);
    QString Address() const;

protected:
    void Submit() override;

private:
    Owner _owner;
};
