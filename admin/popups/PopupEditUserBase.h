#pragma once
// What the member and trainer edit popups share: the names, the current address and id, the
// error marking, and the password and e-mail popups they open for the person being edited.
#include "admin/popups/MemberTables.h"
#include "admin/popups/PopupChangeEmail.h"
#include "core/edit/DataEditManager.h"
#include "records/OrgRecords.h"
#include "ui/popups/PopupManager.h"

#include <QColor>
#include <QPointer>

#include <optional>
#include <tuple>

struct MemberFieldView;
class CustomOutline;
class TooltipHoverItem;
class PopupChangeUserPassword;

class PopupEditUserBase : public PopupManager {
public:
    using PopupManager::PopupManager;
    using PopupManager::ShowPopup;
    virtual void ShowPopup(const OrgUser& /*userData*/) {}
    MemberTablesRefetch RefetchTables;
    // The page's password and e-mail popups; their buttons show once they are set.
    QPointer<PopupChangeUserPassword> PasswordPopup;
    QPointer<PopupChangeEmail> EmailPopup;

    // Opens the password popup for that person; its e-mail way only with an address.
    void UpdateUserPassword(const QString& instance, const QString& email);
    // The e-mail popup's submission: checks the new address (in the popup's wording) and sends
    // it with the person's stored values; `done` hears whether the address changed.
    Task SubmitEmail(QString address, PopupChangeEmail::Done done);

protected:
    // What the address change needs of the member or trainer popup.
    virtual const OrgUser& EditingPerson() const = 0;
    virtual void SetEditingEmail(const QString& address) = 0;
    virtual MemberFieldView& ShownEmail() = 0;
    virtual bool IsTrainerPopup() const = 0;
    virtual Task WriteAddress(DataEditManager& hub, QString address, DataEditManager::OutcomeTextCallback sent) = 0;

    using EmailAnswer = std::optional<std::tuple<DataEditManager::WriteOutcome, QString>>;
    // Names emptied and unmarked, address and id emptied.
    void ResetShared(MemberFieldView& first, MemberFieldView& last, MemberFieldView& email, MemberFieldView& id);
    // Blank names marked, each with its toast; true when both are given.
    bool CheckNames(MemberFieldView& first, MemberFieldView& last, const QString& firstMessage,
                    const QString& lastMessage);
    // Shows the password and e-mail buttons once their popups are set (the e-mail one not in
    // an isolated installation) and has the e-mail button open the e-mail popup for this one.
    void WireAccountButtons(Button* password, Button* email);
    // Usable only for an inactive person: otherwise a plain frame with a readable grey label
    // and the tooltip that says why.
    void StyleDeleteButton(Button* button, CustomOutline* outline, TooltipHoverItem* tooltip, bool usable) const;
    QColor defaultDeleteButtonTextColor;
    // The status sent unchanged: "0" active, anything else "1".
    static QString StatusOf(const OrgUser& person);

private:
    // The e-mail popup's field marked and the toast shown.
    void RefuseEmail(const QString& message);
    // How an address change ended: on success the toast, the new address shown and the
    // person's table fetched again; a refusal shows the service's message, a failed request
    // only the runner's toast. True when the address changed.
    bool EmailAnswered(const EmailAnswer& answer, const QString& address);
};
