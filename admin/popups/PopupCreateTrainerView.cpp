#include "admin/popups/PopupCreateTrainerView.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/popups/PopupCreateTrainer.h"
#include "ui/builder/Controls.h"
#include "ui/builder/Popup.h"

#include "engine/core/EngineObject.h"

PopupCreateTrainer* PopupCreateTrainerView::Create(QWidget* overlay)
{
    using namespace Builder;
    using namespace MemberFormItems;
    PopupCreateTrainerView v;
    Item form =
        Column{
            CredentialsPanel(
                {v.CredientialsPopup, v.CredUserId, v.CredPassword, v.CredDownloadLink, v.CloseCredentialsButton}),
            Text({}, TextStyles::Body().WithWrap()).Name("FirstHeading").Bind(v.FirstHeading),
            Text({}, TextStyles::BodyMuted().WithWrap()).Name("SecondHeading").Bind(v.SecondHeading),
            Column{Text(QStringLiteral("Method"), TextStyles::Label()), Row{Radio(QStringLiteral("Create"))
                                                                                .InGroup(v.ToggleGroupMethod)
                                                                                .Name("MethodCreate")
                                                                                .Bind(v.MethodCreate),
                                                                            Radio(QStringLiteral("Invite"))
                                                                                .InGroup(v.ToggleGroupMethod)
                                                                                .Name("MethodInvite")
                                                                                .Bind(v.MethodInvite),
                                                                            Spacer()}
                                                                            .Spacing(Space::M)}
                .Spacing(Space::XS),
            Column{Text(QStringLiteral("Status"), TextStyles::Label()), Row{Radio(QStringLiteral("Active"))
                                                                                .InGroup(v.ToggleGroupStatus)
                                                                                .Name("StatusActive")
                                                                                .Bind(v.StatusActive),
                                                                            Radio(QStringLiteral("Inactive"))
                                                                                .InGroup(v.ToggleGroupStatus)
                                                                                .Name("StatusInactive")
                                                                                .Bind(v.StatusInactive),
                                                                            Spacer()}
                                                                            .Spacing(Space::M)}
                .Spacing(Space::XS),
            Column{
                Row{FieldRow(QStringLiteral("First name"), QStringLiteral("Enter trainer's first name"), v.FirstName,
                             "FirstNameInput"),
                    FieldRow(QStringLiteral("Last name"), QStringLiteral("Enter trainer's last name"), v.LastName,
                             "LastNameInput")}
                    .Spacing(Space::S),
                FieldRow(QStringLiteral("Password"), QStringLiteral("Enter trainer's password"), v.Password,
                         "PasswordInput", true),
                FieldRow(QStringLiteral("E-mail"), QStringLiteral("Enter trainer's e-mail"), v.Email, "EmailInput"),
                Row{ListRow(QStringLiteral("Program"), v.Program, "ProgramDropdown"),
                    ListRow(QStringLiteral("Group"), v.Group, "GroupDropdown")}
                    .Spacing(Space::S),
                Column{Switch(QStringLiteral("Can add users")).Name("IsAbleToAddEndusers").Bind(v.IsAbleToAddEndusers),
                       Switch(QStringLiteral("Can do open training"))
                           .Name("IsAbleToDoOpenTraining")
                           .Bind(v.IsAbleToDoOpenTraining)}
                    .Name("PermissionSection")
                    .Spacing(Space::XS)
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
    v.frame = Popup(QStringLiteral("Add Trainer"),
                    {PageTabs(v.Tabs, v.ManualTab, v.ImportTab),
                     Scroll{std::move(form), Column{MemberImportView::Page(v.import, MemberImportView::Kind::Trainers)}
                                                 .Name("ImportPage")
                                                 .Visible(false)
                                                 .Bind(v.ImportPage)}
                         .Name("ScrollRect")
                         .Bind(v.ScrollRect)},
                    {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Name("CancelButton").Cancels(),
                     PushButton(QStringLiteral("SUBMIT"), ButtonStyles::Primary()).Name("SubmitButton").Submits()})
                  .Name(QStringLiteral("PopupCreateTrainer"))
                  .Width(PopupWidth::XXL)
                  .Spacing(Space::S)
                  .TitleStyle(TextStyles::PopupTitle())
                  .Make(overlay);
    for (MemberFieldView* f : {&v.FirstName, &v.LastName, &v.Password, &v.Email}) AddOutline(*f);
    for (MemberListView* l : {&v.Program, &v.Group}) AddOutline(*l);
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupCreateTrainer>(root, std::move(v));
}
