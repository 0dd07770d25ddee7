#pragma once
// The steps the add-user and add-trainer forms share over their own widgets: reading the
// entries, marking and announcing each failed check, asking for confirmation and showing the
// created member's login information.
#include "admin/popups/CreateUserForm.h"
#include "admin/popups/MemberAddView.h"
#include "records/OrgRequests.h"

#include <functional>
#include <vector>

class PopupConfirm;
class PopupManager;

struct MemberFormFields {
    const MemberFieldView *firstName, *lastName, *password, *email;
    const MemberProgramView* program;
    const MemberListView *group, *trainer;  // trainer: none on the trainer form
    QPointer<QWidget> credentials;
    QPointer<InputField> credUserId, credPassword, credDownloadLink;

    static MemberFormFields Of(const MemberAddView& v, const MemberListView* trainer);

    CreateUserForm::Entries Read() const;
    void Mark(CreateUserForm::Field field) const;
    void ClearMarks() const;
    // Marks and announces every failure; true when there was one.
    bool Report(const std::vector<CreateUserForm::Failure>& failures) const;
    void ShowCredentials(const std::optional<CreatedUserDataData>& data, const QString& password) const;
    // Opens the billing notice with `agree` as its only continue step; false without a dialog.
    static bool Confirm(PopupConfirm* confirm, PopupManager* asking, const QString& text, std::function<void()> agree);
    static void OverAsking(PopupConfirm* confirm);
    // Shows the form (0) or the import (1); the popup's submit button belongs to the form.
    static void ShowPage(QWidget* form, QWidget* import, Button* submit, int page);
};
