// The add-user form's rules without widgets: which rows each combination of the four choices
// shows, dims or lets through; the order of the checks; the confirmation texts.
#include "admin/popups/CreateUserForm.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace CreateUserForm;

namespace {
// B: billing row shown; pays: O organisation, U user, - none; method: C, I, -; status: A, N, -;
// type: F, B, E, -; L: local organisation.
Choices Make(bool billingShown, char pays, char method, char status, char type, bool local)
{
    // Each letter sets one flag and '-' sets none, so create and invite, or active and inactive,
    // cannot both be true here. Every result is an advanced administrator; a test that needs
    // another clears the flag afterwards.
    Choices c;
    c.billingShown = billingShown;
    c.billingOrganization = pays == 'O';
    c.billingUser = pays == 'U';
    c.create = method == 'C';
    c.invite = method == 'I';
    c.active = status == 'A';
    c.inactive = status == 'N';
    c.full = type == 'F';
    c.baseline = type == 'B';
    c.external = type == 'E';
    c.isLocalOrg = local;
    c.isAdvancedAdmin = true;
    return c;
}

struct StateRow {
    const char* name;
    Choices choices;
    // What shows: i input enabled, r choice rows, v invite usable, s switched to create,
    // p program, x exercise, t trainer and group, o open training, n names, w password.
    const char* shown;
    // Compared exactly. The "(optional)" text goes with a member who is created directly;
    // invitations, self-paying users and an unanswered method need the address.
    QString placeholder;
};
}

TEST(CreateUserForm, RowsFollowTheChoices)
{
    const QString optional = "Enter user's e-mail (optional)", required = "Enter user's e-mail";
    // A letter missing from a row is a claim too: that part must be off. For the local full member
    // "irspton" has 's' but no 'v', so the invitation is unusable and the form switches to create,
    // with names but without a password row. The address input needs method, status and type
    // together, unless the user pays.
    const StateRow rows[] = {
        {"nothing chosen, no billing row", Make(false, '-', '-', '-', '-', false), "rvto", required},
        {"billing row, nothing chosen: dimmed, no type rows", Make(true, '-', '-', '-', '-', false), "vto", required},
        {"billed to the organisation, no type yet", Make(true, 'O', 'C', 'A', '-', false), "rvtonw", optional},
        {"self-paying: only the address", Make(true, 'U', '-', '-', '-', false), "iv", required},
        {"self-paying ignores earlier answers", Make(true, 'U', 'C', 'A', 'F', false), "iv", required},
        {"full, create, active", Make(true, 'O', 'C', 'A', 'F', false), "irvptonw", optional},
        {"baseline shows the exercise values", Make(false, '-', 'C', 'N', 'B', false), "irvxtonw", optional},
        {"external invitation", Make(false, '-', 'I', 'A', 'E', false), "irvpto", required},
        {"method without status stays dimmed", Make(false, '-', 'I', '-', 'F', false), "rvpto", required},
        {"local full member: created, no password", Make(false, '-', 'I', 'A', 'F', true), "irspton", optional},
        {"local organisation, baseline: invite usable", Make(true, 'O', 'I', 'A', 'B', true), "irvxto", required},
        {"local remote member keeps its password row", Make(false, '-', 'C', 'A', 'E', true), "irvptonw", optional},
    };
    // Compute takes only the choices, so the rows are independent of each other and can be
    // reordered or extended freely.
    for (const StateRow& row : rows) {
        const State s = Compute(row.choices);
        const QString shown = row.shown;
        EXPECT_EQ(s.inputEnabled, shown.contains('i')) << row.name;
        EXPECT_EQ(s.choiceRowsShown, shown.contains('r')) << row.name;
        EXPECT_EQ(s.inviteInteractable, shown.contains('v')) << row.name;
        EXPECT_EQ(s.switchToCreate, shown.contains('s')) << row.name;
        EXPECT_EQ(s.programShown, shown.contains('p')) << row.name;
        EXPECT_EQ(s.exerciseShown, shown.contains('x')) << row.name;
        EXPECT_EQ(s.trainerAndGroupShown, shown.contains('t')) << row.name;
        EXPECT_EQ(s.permissionShown, shown.contains('o')) << row.name;
        EXPECT_EQ(s.namesShown, shown.contains('n')) << row.name;
        EXPECT_EQ(s.passwordShown, shown.contains('w')) << row.name;
        EXPECT_EQ(s.emailPlaceholder, row.placeholder) << row.name;
    }
    // The same choices with the flag left on would show the open training row, as the full-member
    // rows above do; only the administrator level differs.
    Choices plain = Make(false, '-', 'C', 'A', 'F', false);
    plain.isAdvancedAdmin = false;
    EXPECT_FALSE(Compute(plain).permissionShown) << "open training only for advanced administrators";
}

TEST(CreateUserForm, ChecksRunInOrderAndStopWhereTheyShould)
{
    // Everything is filled in except the address. The cases below each change the choices or a
    // copy of these entries, so a message can be traced to that change.
    Entries good;
    good.firstName = "Noor";
    good.lastName = "Haddad";
    good.password = "Trainer#2024";
    good.programIndex = 0;
    good.groupSelected = good.trainerSelected = true;
    // Reduces the failures to their texts in the order found, so one comparison covers content,
    // order and count.
    const auto messages = [](const std::vector<Failure>& failures) {
        QStringList out;
        for (const Failure& f : failures) out << f.message;
        return out;
    };

    // Method, status and type are missing too, yet only the billing message comes: a missing
    // choice ends the check, since the rows to be checked depend on it.
    EXPECT_EQ(messages(Check(Make(true, '-', '-', '-', '-', false), good)),
              QStringList{"Please select a billing type"});
    EXPECT_EQ(messages(Check(Make(false, '-', '-', 'A', 'F', false), good)),
              QStringList{"Please select whether you would like to create or invite the user"});
    EXPECT_EQ(messages(Check(Make(false, '-', 'C', '-', 'F', false), good)),
              QStringList{"Please select whether the user should be active or inactive"});
    EXPECT_EQ(messages(Check(Make(true, 'O', 'C', 'A', '-', false), good)), QStringList{"Please select a user type"});
    EXPECT_TRUE(Check(Make(false, '-', 'C', 'A', 'F', false), good).empty()) << "a creation needs no address";

    // Once the choices are complete, the entries are all checked and each failure is collected. A
    // last name of blanks counts as missing, and "kim@" is refused although a creation needs no
    // address: optional means it may be empty, not malformed.
    Entries bad = good;
    bad.lastName = "   ";
    bad.password = "short1";
    bad.email = "kim@";
    bad.trainerSelected = false;
    const std::vector<Failure> failures = Check(Make(false, '-', 'C', 'A', 'F', false), bad);
    EXPECT_EQ(messages(failures), (QStringList{"Please enter user's last name", PasswordRuleText,
                                               "Please enter a valid email", "Please select a trainer"}));
    // Stops the test on a wrong count, since failures[3] would otherwise read past the end of the
    // vector.
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[0].field, Field::LastName);
    EXPECT_EQ(failures[3].field, Field::Trainer);

    // Default entries hold no name, password or selection. The invitation does not complain about
    // names or password, because their rows are hidden; only rows that are shown are checked.
    Entries blank;
    blank.email = "  ";
    EXPECT_EQ(messages(Check(Make(false, '-', 'I', 'A', 'E', false), blank)),
              (QStringList{"Please enter user's email", "Please select a program", "Please select a group",
                           "Please select a trainer"}))
        << "an address of blanks is empty; without rows the lists refuse";
    // The same blank entries give a single message here: a self-paying user has no program, group
    // or trainer rows.
    EXPECT_EQ(messages(Check(Make(true, 'U', '-', '-', '-', false), blank)), QStringList{"Please enter user's email"});
    Entries localEntries = good;
    // Passes only because of the local flag; the other local types keep their password row.
    localEntries.password.clear();
    EXPECT_TRUE(Check(Make(false, '-', 'C', 'A', 'F', true), localEntries).empty())
        << "a local full member has no password row";
    // Eight blanks count as no password, so the message asks for one instead of quoting the
    // password rule.
    Entries spaced = good;
    spaced.password = "        ";
    EXPECT_EQ(messages(Check(Make(false, '-', 'C', 'A', 'B', false), spaced)),
              QStringList{"Please enter user's password"});
}

TEST(CreateUserForm, ConfirmationTexts)
{
    // A paying user settles the text alone, with no method or status chosen. Otherwise the status
    // decides whether the organisation is charged, and the method whether that happens now or at
    // sign-up.
    const struct {
        Choices choices;
        const char* text;
    } rows[] = {
        {Make(true, 'U', '-', '-', '-', false),
         "Please note that the user will pay for their own license upon sign up."},
        {Make(false, '-', 'C', 'A', 'F', false),
         "Please note that one user will be added to your billing and you must send them their login information and "
         "link to download the application."},
        {Make(false, '-', 'C', 'N', 'F', false),
         "Please note that this user will be added to your organization but you will not be charged."},
        {Make(false, '-', 'I', 'A', 'F', false),
         "Please note that the user will receive an email to sign up and when they do, one user will be added to your "
         "billing."},
        {Make(false, '-', 'I', 'N', 'F', false),
         "Please note that the user will receive an email to sign up and when they do, this user will be added to your "
         "organization but you will not be charged."},
    };
    for (const auto& row : rows) EXPECT_EQ(ConfirmationText(row.choices), row.text);
}
