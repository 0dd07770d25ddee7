#include "admin/popups/PopupCreateUserView.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/popups/PopupCreateUser.h"
#include "ui/builder/Controls.h"
#include "ui/builder/Popup.h"

#include "engine/core/EngineObject.h"

namespace {
const QStringList kTargetOptions = {"2", "3", "4", "5", "6", "7", "8"};
const QStringList kDurationOptions = {"5", "6", "8", "10", "12", "15"};
}

PopupCreateUser* PopupCreateUserView::Create(QWidget* overlay)
{
    using namespace Builder;
    using namespace MemberFormItems;
    PopupCreateUserView v;
    const auto choiceRow = [](const QString& caption, std::vector<Item> radios, QPointer<QWidget>& slot,
                              const char* name) {
        radios.push_back(Spacer());
        Row options(std::move(radios));
        return Column{Text(caption, TextStyles::Label()), options.Spacing(Space::M)}
            .Name(QString::fromLatin1(name))
            .Spacing(Space::XS)
            .Bind(slot);
    };

    Item form =
        Column{
            CredentialsPanel({v.CredientialsPopup, v.CredUserId, v.CredPassword, v.CredDownloadLink,
                              v.CloseCredentialsButton, &v.CopyCredentialsButton}),
            Text({}, TextStyles::Body().WithWrap()).Name("FirstHeading").Bind(v.FirstHeading),
            Text({}, TextStyles::BodyMuted().WithWrap()).Name("SecondHeading").Bind(v.SecondHeading),
            choiceRow(
                QStringLiteral("Who pays for the license?"),
                {Radio(QStringLiteral("Organization"))
                     .InGroup(v.ToggleGroupBilling)
                     .Name("BillingOrganization")
                     .Bind(v.BillingOrganization),
                 Radio(QStringLiteral("User")).InGroup(v.ToggleGroupBilling).Name("BillingUser").Bind(v.BillingUser)},
                v.BillingRow, "BillingRow"),
            choiceRow(QStringLiteral("User type"),
                      {Radio(QStringLiteral("Full User"))
                           .InGroup(v.ToggleGroupUserType)
                           .Name("UserTypeFull")
                           .Bind(v.UserTypeFull),
                       Radio(QStringLiteral("Baseline User"))
                           .InGroup(v.ToggleGroupUserType)
                           .Name("UserTypeBaseline")
                           .Bind(v.UserTypeBaseline),
                       Radio(QStringLiteral("External User"))
                           .InGroup(v.ToggleGroupUserType)
                           .Name("UserTypeExternal")
                           .Bind(v.UserTypeExternal)},
                      v.UserTypeRow, "UserTypeRow"),
            choiceRow(
                QStringLiteral("Method"),
                {Radio(QStringLiteral("Create")).InGroup(v.ToggleGroupMethod).Name("MethodCreate").Bind(v.MethodCreate),
                 Radio(QStringLiteral("Invite"))
                     .InGroup(v.ToggleGroupMethod)
                     .Name("MethodInvite")
                     .Bind(v.MethodInvite)},
                v.MethodRow, "MethodRow"),
            choiceRow(
                QStringLiteral("Status"),
                {Radio(QStringLiteral("Active")).InGroup(v.ToggleGroupStatus).Name("StatusActive").Bind(v.StatusActive),
                 Radio(QStringLiteral("Inactive"))
                     .InGroup(v.ToggleGroupStatus)
                     .Name("StatusInactive")
                     .Bind(v.StatusInactive)},
                v.StatusRow, "StatusRow"),
            Column{
                Row{FieldRow(QStringLiteral("First name"), QStringLiteral("Enter user's first name"), v.FirstName,
                             "FirstNameInput"),
                    FieldRow(QStringLiteral("Last name"), QStringLiteral("Enter user's last name"), v.LastName,
                             "LastNameInput")}
                    .Spacing(Space::S),
                FieldRow(QStringLiteral("Password"), QStringLiteral("Enter user's password"), v.Password,
                         "PasswordInput", true),
                FieldRow(QStringLiteral("E-mail"), QStringLiteral("Enter user's e-mail"), v.Email, "EmailInput"),
                Row{Column{Text(QStringLiteral("Targets"), TextStyles::Label()),
                           DropdownList(kTargetOptions).Name("TargetDropdown").Bind(v.TargetDropdown)}
                        .Spacing(Space::XS),
                    Column{Text(QStringLiteral("Trial seconds"), TextStyles::Label()),
                           DropdownList(kDurationOptions).Name("DurationDropdown").Bind(v.DurationDropdown)}
                        .Spacing(Space::XS)}
                    .Name("ExerciseParamSection")
                    .Spacing(Space::S)
                    .Bind(v.ExerciseParamSection),
                ListRow(QStringLiteral("Program"), v.Program, "ProgramDropdown"),
                Row{ListRow(QStringLiteral("Trainer"), v.Trainer, "TrainerDropdown"),
                    ListRow(QStringLiteral("Group"), v.Group, "GroupDropdown")}
                    .Spacing(Space::S),
                Column{Switch(QStringLiteral("Can do open training"))
                           .Name("IsAbleToDoOpenTraining")
                           .Bind(v.IsAbleToDoOpenTraining)}
                    .Name("PermissionSection")
                    .Bind(v.PermissionSection),
                Text(QStringLiteral("Please wait\u2026"), TextStyles::BodyMuted())
                    .Name("LoaderManualInput")
                    .Visible(false)
                    .Bind(v.LoaderManualInput),
            }
                .Name("InputGroup")
                .Spacing(Space::S)
                .Bind(v.InputGroup),
        }
            .Name("FormPage")
            .Spacing(Space::M)
            .Bind(v.FormPage);

    v.frame = Popup(QStringLiteral("Add User"),
                    {PageTabs(v.Tabs, v.ManualTab, v.ImportTab),
                     Scroll{std::move(form), Column{MemberImportView::Page(v.import, MemberImportView::Kind::Members)}
                                                 .Name("ImportPage")
                                                 .Visible(false)
                                                 .Bind(v.ImportPage)}
                         .Name("ScrollRect")
                         .Bind(v.ScrollRect)},
                    {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Name("CancelButton").Cancels(),
                     PushButton(QStringLiteral("SUBMIT"), ButtonStyles::Primary()).Name("SubmitButton").Submits()})
                  .Name(QStringLiteral("PopupCreateUser"))
                  .Width(PopupWidth::XXL)
                  .Spacing(Space::S)
                  .TitleStyle(TextStyles::PopupTitle())
                  .Make(overlay);
    for (MemberFieldView* f : {&v.FirstName, &v.LastName, &v.Password, &v.Email}) AddOutline(*f);
    for (MemberListView* l : {&v.Program, &v.Trainer, &v.Group}) AddOutline(*l);
    v.UserTypeExternalTooltip = Engine::AddComponent<TooltipHoverItem>(v.UserTypeExternal);
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupCreateUser>(root, std::move(v));
}
