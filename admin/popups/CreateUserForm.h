#pragma once
// The add-user form's rules, apart from its widgets: which rows the four choices show, dim or
// let through, the ordered checks with the field each failure marks, and the confirmation
// text. The popup reads its toggles into Choices and applies what comes back.
#include <QString>

#include <vector>

namespace CreateUserForm {

struct Choices {
    bool billingShown = false;  // the organisation takes self-paying members (a referral id)
    bool billingOrganization = false, billingUser = false;
    bool create = false, invite = false;
    bool active = false, inactive = false;
    bool full = false, baseline = false, external = false;
    bool isLocalOrg = false;
    bool isAdvancedAdmin = false;

    bool U() const { return billingUser; }
    // Billed to the organisation: chosen so, or no choice offered.
    bool OrganizationBilled() const { return billingOrganization || !billingShown; }
    bool AnyUserType() const { return full || baseline || external; }
    // The full type counts as chosen when its row is not offered.
    bool FullChosen() const { return full || !OrganizationBilled(); }
    bool IsLocalMember() const { return isLocalOrg && FullChosen(); }
};

struct State {
    bool inputEnabled = false;     // InputGroup: alpha 1 and input, else 0.25 and none
    bool choiceRowsShown = false;  // user type, method and status rows
    bool inviteInteractable = true;
    bool switchToCreate = false;  // create is switched on (invite off) without notifying
    bool programShown = false;
    bool exerciseShown = false;
    bool trainerAndGroupShown = false;
    bool permissionShown = false;
    bool namesShown = false;
    bool passwordShown = false;
    QString emailPlaceholder;
};

State Compute(const Choices& c);

enum class Field { None, FirstName, LastName, Password, Email, Program, Group, Trainer };

struct Failure {
    Field field = Field::None;
    QString message;
};

struct Entries {
    QString firstName, lastName, password, email;
    int programIndex = -1;  // -1: nothing selected
    bool groupSelected = false, trainerSelected = false;
};

// Every failure in the order its toast shows; empty when the form may be sent.
std::vector<Failure> Check(const Choices& c, const Entries& e);

QString ConfirmationText(const Choices& c);

inline const QString PasswordRuleText = QStringLiteral(
    "Password must be minimum 8 characters, with a capital letter and a number or symbol. Ex: Sample123");
}
