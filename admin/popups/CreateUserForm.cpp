/*
 * Holds the add-user form's rules as pure functions of the choices and entries. Compute turns the
 * choices into what the form shows and accepts, and Check calls it too, so that a password is
 * demanded only where its row is shown. Unanswered choices stop Check with a single failure tied
 * to no field; after that the failures of the entries are collected together. ConfirmationText
 * words the outcome from the same choices.
 */
#include "admin/popups/CreateUserForm.h"

#include "ui/ValidationUtils.h"

namespace CreateUserForm {

State Compute(const Choices& c)
{
    State s;
    const bool u = c.U();
    const bool method = c.create || c.invite;
    const bool status = c.active || c.inactive;
    // A self-paying member needs no further choice. Otherwise the input waits for a user type, a
    // method and a status, and for the billing choice where it is offered: full and create without
    // a status keep it off.
    if (u) s.inputEnabled = true;
    else if ((c.billingShown && !c.billingOrganization) || !c.AnyUserType()) s.inputEnabled = false;
    else s.inputEnabled = method && status;

    s.choiceRowsShown = c.OrganizationBilled();
    // In a local organisation the full type cannot be invited, which also drives the switch to
    // create below.
    s.inviteInteractable = !(c.isLocalOrg && c.full);
    // Stays false when create is already on, so the caller has nothing to switch.
    s.switchToCreate = !c.create && !s.inviteInteractable;
    // Counts the pending switch as done, so the name rows and the placeholder are right in this
    // same pass, before the toggle itself has changed.
    const bool create = c.create || s.switchToCreate;
    s.programShown = !u && (c.full || c.external);
    s.exerciseShown = !u && c.baseline;
    s.trainerAndGroupShown = !u;
    s.permissionShown = !u && c.isAdvancedAdmin;
    s.namesShown = create && !u;
    // For a local organisation with the full type and create, the names show but the password does
    // not.
    s.passwordShown = create && !u && !(c.isLocalOrg && c.full);
    s.emailPlaceholder =
        create && !u ? QStringLiteral("Enter user's e-mail (optional)") : QStringLiteral("Enter user's e-mail");
    return s;
}

std::vector<Failure> Check(const Choices& c, const Entries& e)
{
    const auto stop = [](const char* text) { return std::vector<Failure>{{Field::None, QString::fromUtf8(text)}}; };
    // The choices are checked in a fixed order and the first one missing is returned alone, since
    // which entries matter depends on them.
    if (c.OrganizationBilled()) {
        if (!c.create && !c.invite) return stop("Please select whether you would like to create or invite the user");
        if (!c.active && !c.inactive) return stop("Please select whether the user should be active or inactive");
        if (!c.AnyUserType()) return stop("Please select a user type");
    } else if (!c.U()) {
        return stop("Please select a billing type");
    }

    std::vector<Failure> failures;
    const State state = Compute(c);
    if (c.create && c.OrganizationBilled()) {
        if (e.firstName.trimmed().isEmpty()) failures.push_back({Field::FirstName, "Please enter user's first name"});
        if (e.lastName.trimmed().isEmpty()) failures.push_back({Field::LastName, "Please enter user's last name"});
        // Without this test a local member of the full type would be refused over a password row
        // that is not shown.
        if (state.passwordShown) {
            if (e.password.trimmed().isEmpty()) failures.push_back({Field::Password, "Please enter user's password"});
            else if (!ValidationUtils::ValidatePassword(e.password))
                failures.push_back({Field::Password, PasswordRuleText});
        }
    }
    // Invited and self-paying users need an address. For a created user a blank one passes, but a
    // typed one must still match the pattern.
    const bool addressRequired = c.invite || c.U();
    if (addressRequired && e.email.trimmed().isEmpty()) failures.push_back({Field::Email, "Please enter user's email"});
    else if (!e.email.trimmed().isEmpty() && !ValidationUtils::ValidateEmail(e.email))
        failures.push_back({Field::Email, "Please enter a valid email"});
    // A self-paying member is invited by address alone; the hidden lists are not sent.
    if (!c.U()) {
        if (e.programIndex < 0) failures.push_back({Field::Program, "Please select a program"});
        if (!e.groupSelected) failures.push_back({Field::Group, "Please select a group"});
        if (!e.trainerSelected) failures.push_back({Field::Trainer, "Please select a trainer"});
    }
    return failures;
}

QString ConfirmationText(const Choices& c)
{
    // Tested first, so method and status have no say in a self-paying member's text.
    if (c.U()) return QStringLiteral("Please note that the user will pay for their own license upon sign up.");
    if (c.create && c.active)
        return QStringLiteral(
            "Please note that one user will be added to your billing and you must send them their "
            "login information and link to download the application.");
    if (c.create)
        return QStringLiteral(
            "Please note that this user will be added to your organization but you will not be charged.");
    if (c.active)
        return QStringLiteral(
            "Please note that the user will receive an email to sign up and when they do, one user "
            "will be added to your billing.");
    return QStringLiteral(
        "Please note that the user will receive an email to sign up and when they do, this user will be "
        "added to your organization but you will not be charged.");
}
}
