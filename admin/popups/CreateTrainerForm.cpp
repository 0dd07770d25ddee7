/*
 * Checks the add-trainer form in stages and picks the sentence shown before sending. A missing
 * method or status is returned alone, then the text entries are checked, and the program and group
 * only once those pass. ConfirmationText relies on the same choices having been answered.
 */
#include "admin/popups/CreateTrainerForm.h"

#include "ui/ValidationUtils.h"

namespace CreateTrainerForm {

std::vector<Failure> Check(const Choices& c, const Entries& e)
{
    if (!c.create && !c.invite)
        return {{Field::None, QStringLiteral("Please select whether you would like to create or invite the trainer")}};
    if (!c.active && !c.inactive)
        return {{Field::None, QStringLiteral("Please select whether the trainer should be active or inactive")}};
    std::vector<Failure> failures;
    if (c.create) {
        if (e.firstName.trimmed().isEmpty())
            failures.push_back({Field::FirstName, "Please enter the trainer's first name"});
        if (e.lastName.trimmed().isEmpty())
            failures.push_back({Field::LastName, "Please enter the trainer's last name"});
        // Blankness is judged on the trimmed text but the rule on the password as typed, so spaces
        // around it take part in the rule.
        if (e.password.trimmed().isEmpty())
            failures.push_back({Field::Password, "Please enter the trainer's password"});
        else if (!ValidationUtils::ValidatePassword(e.password))
            failures.push_back({Field::Password, CreateUserForm::PasswordRuleText});
    }
    // The address stops the checks at once.
    if (c.invite && e.email.trimmed().isEmpty()) {
        // Name and password failures exist only for create, so with invite alone this is the
        // single failure returned.
        failures.push_back({Field::Email, "Please enter the trainer's email"});
        return failures;
    }
    // A created trainer may have no address, but one that is typed must be valid.
    if (!e.email.trimmed().isEmpty() && !ValidationUtils::ValidateEmail(e.email)) {
        failures.push_back({Field::Email, "Please enter a valid email"});
        return failures;
    }
    // With no first name and no program, only the first name is reported; the program comes up on
    // the next try.
    if (!failures.empty()) return failures;
    // Nothing is looked up in an empty list: the add-user form's messages stop it.
    if (e.programIndex < 0) failures.push_back({Field::Program, "Please select a program"});
    if (!e.groupSelected) failures.push_back({Field::Group, "Please select a group"});
    return failures;
}

QString ConfirmationText(const Choices& c)
{
    // The cases narrow in order: after create with active comes create with inactive, then invite
    // with active, and what is left is invite with inactive.
    if (c.create && c.active)
        return QStringLiteral(
            "Please note that one trainer will be added to your billing and you must send them their "
            "login information and link to download the application");
    if (c.create)
        return QStringLiteral(
            "Please note that this trainer will be added to your organization but you will not be charged");
    if (c.active)
        return QStringLiteral(
            "Please note that the trainer will receive an email to sign up and when they do, one user "
            "will be added to your billing.");
    return QStringLiteral(
        "Please note that the trainer will receive an email to sign up and when they do, this user will "
        "be added to your organization but you will not be charged.");
}
}
