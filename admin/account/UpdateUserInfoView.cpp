/*
 * Builds the profile form, its picture component and its two popups, then creates the controller
 * and connects them. The tree binds its widgets into a local view, and the lists, outlines and
 * picture are set up through that view before it moves into the controller. The month and day
 * lists are filled once here, while UpdateUserInfo::ResetDefaultInput fills the other lists and
 * the profile's values on each showing.
 */
#include "admin/account/UpdateUserInfoView.h"

#include "admin/account/PopupChangePassword.h"
#include "admin/account/ProfileRules.h"
#include "admin/account/UpdateUserInfo.h"
#include "admin/popups/MemberFormItems.h"
#include "admin/popups/PopupChangeEmail.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/popups/PopupFrame.h"
#include "ui/theme/AccountTheme.h"
#include "ui/theme/UiIcons.h"

namespace {
using namespace Builder;

// Puts a label above a read-only field, for a value the user can see but not edit. The slot is
// taken by reference and receives the field when the tree is built, so it must still exist then.
Item ShownField(const QString& label, QPointer<InputField>& slot, const char* name)
{
    return Column{Text(label, TextStyles::Label()),
                  Field(Styles::Field()).Name(QString::fromLatin1(name)).With([](InputField* f) { f->SetReadOnly(true); }).Bind(slot)}
        .Spacing(Space::XS)
        .Margins(0);
}
}

UpdateUserInfo* UpdateUserInfoView::Create(QWidget* host, QWidget* sceneView)
{
    using MemberFormItems::FieldRow;
    using MemberFormItems::ListRow;
    // The Bind calls below write into this local view. It has to be complete before the controller
    // is created, because the controller keeps it as a const member.
    UpdateUserInfoView v;
    // Only the picture component uses this button, so it is not part of the view.
    QPointer<Button> browse;
    // The greeting holds just its opening words until ResetDefaultInput adds the name. The three
    // birth-date pickers share one label, so they are laid out by hand instead of through ListRow.
    // The e-mail row and the preference section are bound as whole containers, which lets the page
    // hide each of them with a single call.
    Scroll{Column{
               Text(QStringLiteral("Welcome, "), TextStyles::Heading()).Name("TitleWelcomeUsername").Bind(v.TitleWelcomeUsername),
               Text(QStringLiteral("Your profile"), TextStyles::Subtitle()),
               Card(SurfaceStyles::Panel(),
                    {Row{Column{Custom<QWidget>([](QWidget* p) { return new QWidget(p); })
                                    .FixedSize(AccountTheme::PictureFrame, AccountTheme::PictureFrame)
                                    .Name("ProfilePictureFrame")
                                    .Bind(v.pictureFrame),
                                PushButton(QStringLiteral("Change picture"), ButtonStyles::Ghost())
                                    .Name("BrowsePictureButton")
                                    .Bind(browse),
                                Spacer()}
                             .Spacing(Space::S),
                         Column{Row{FieldRow(QStringLiteral("First name"), QStringLiteral("Enter your first name"),
                                             v.FirstnameInput, "FirstnameInput"),
                                    FieldRow(QStringLiteral("Last name"), QStringLiteral("Enter your last name"),
                                             v.LastnameInput, "LastnameInput")}
                                    .Spacing(Space::M),
                                Row{ListRow(QStringLiteral("Gender"), v.GenderInput, "GenderInput"),
                                    ListRow(QStringLiteral("Purpose of training"), v.PurposeInput, "PurposeInput")}
                                    .Spacing(Space::M),
                                Column{Text(QStringLiteral("Birth date"), TextStyles::Label()),
                                       Row{DropdownList().Name("DOBMonthDropdown").Stretch(2).Bind(v.DOBMonthDropdown.dropdown),
                                           DropdownList().Name("DOBDayDropdown").Stretch(1).Bind(v.DOBDayDropdown.dropdown),
                                           DropdownList().Name("DOBYearDropdown").Stretch(1).Bind(v.DOBYearDropdown.dropdown)}
                                           .Spacing(Space::M)
                                           .Margins(0)}
                                    .Spacing(Space::XS)}
                             .Spacing(Space::M)
                             .Margins(0)
                             .Stretch(1)}
                         .Spacing(Space::XL)
                         .Margins(0),
                     Divider().FixedHeight(Sizes::Rule),
                     Row{Column{Text(QStringLiteral("E-mail"), TextStyles::Label()),
                                Field(Styles::Field()).Name("EmailInput").With([](InputField* f) { f->SetReadOnly(true); }).Bind(v.EmailInput)}
                             .Spacing(Space::XS)
                             .Margins(0)
                             .Stretch(1),
                         Column{Spacer(), PushButton(QStringLiteral("Change e-mail"), ButtonStyles::Secondary())
                                              .Name("ChangeEmailButton")
                                              .Bind(v.changeEmailButton)}
                             .Margins(0)}
                         .Spacing(Space::M)
                         .Margins(0)
                         .Name("EmailRow")
                         .Bind(v.emailRow),
                     ShownField(QStringLiteral("User ID"), v.UserIDInput, "UserIDInput"),
                     Row{PushButton(QStringLiteral("Change password"), ButtonStyles::Secondary())
                             .Name("ChangePasswordButton")
                             .Bind(v.changePasswordButton),
                         Spacer(), PushButton(QStringLiteral("SAVE"), ButtonStyles::Primary()).Name("SaveProfileButton").Bind(v.saveButton)}
                         .Spacing(Space::M)})
                   .Margins(Insets::Card)
                   .Spacing(Space::L)
                   .MaximumWidth(AccountTheme::FormWidth),
               Card(SurfaceStyles::Panel(),
                    {Text(QStringLiteral("E-mail preferences"), TextStyles::SectionTitle()),
                     Text(QStringLiteral("Choose which e-mails you receive from us."), TextStyles::BodyMuted()),
                     Row{PushButton(QStringLiteral("Manage e-mail preferences"), ButtonStyles::Ghost())
                             .Name("EmailPreferenceLink")
                             .Bind(v.EmailPreferenceLink),
                         Spacer()}})
                   .Margins(Insets::Card)
                   .Spacing(Space::S)
                   .MaximumWidth(AccountTheme::FormWidth)
                   .Name("EmailPreferenceSection")
                   .Bind(v.EmailPreferenceSection),
               Spacer()}
               .Spacing(Space::L)
               .Margins(Insets::DashboardPage)}
        .Name("ProfileScroll")
        .Bind(v.scroll)
        .Fill(host);

    using MemberFormItems::FillList;
    // These entries depend on neither the profile nor the date, so one filling is enough. It must
    // come before the first ResetDefaultInput, which chooses months and days by their position.
    FillList(v.DOBMonthDropdown.dropdown, QStringLiteral("Month"), ProfileRules::MonthNames());
    QStringList days;
    // All 31 days are offered whatever the month, so a day's entry is its number less one: day 15
    // is entry 14. A pair such as 31 April can therefore be picked, and it goes to BirthDate when
    // the form is saved.
    for (int day = 1; day <= 31; ++day) days << QString::number(day);
    FillList(v.DOBDayDropdown.dropdown, QStringLiteral("Day"), days);
    // The outlines must be in place before the controller exists, because Awake calls ResetErrors,
    // which uses them without a null check. The birth-date pickers get theirs here as well, one
    // each, although an invalid date marks all three together.
    for (MemberFieldView* f : {&v.FirstnameInput, &v.LastnameInput}) MemberFormItems::AddOutline(*f);
    for (MemberListView* l : {&v.GenderInput, &v.PurposeInput, &v.DOBMonthDropdown, &v.DOBDayDropdown, &v.DOBYearDropdown})
        MemberFormItems::AddOutline(*l);

    // The picture sits loose in its frame: the frame places and crops it.
    auto* picture = new ::Image(v.pictureFrame);
    picture->setObjectName(QStringLiteral("ProfilePictureImage"));
    // No layout sizes this image, so it is given the frame's full rectangle to start with.
    picture->setGeometry(v.pictureFrame->rect());
    // This icon stands in until a picture is set, for example by UpdateUserInfo::SendPicture after
    // an upload.
    picture->SetSvg(UiIcons::Path(QStringLiteral("user")));
    v.ProfilePicture = Engine::AddComponent<::ProfilePicture>(v.pictureFrame);
    // One widget serves as both frame and mask, so the picture is placed in and cropped to the
    // same square. The browse button sits outside that square and is handed over separately.
    v.ProfilePicture->Frame = v.pictureFrame;
    v.ProfilePicture->Mask = v.pictureFrame;
    v.ProfilePicture->Button = browse;
    v.ProfilePicture->Image = picture;

    // The page's own popup layer over the scene, gone with the page.
    v.popupLayer = PopupFrame::Layer(sceneView, AccountTheme::PopupOrder, QStringLiteral("AccountPopups"));
    // Both popups are created while v still holds the layer, since v must not be read after the
    // move below. Plain local pointers keep them at hand for the connections that follow.
    PopupChangePassword* password = PopupChangePasswordView::Create(v.popupLayer);
    PopupChangeEmail* email = PopupChangeEmailView::Create(v.popupLayer);
    // From here on the widgets are reached through page. The popup pointers are still null at this
    // moment, so code that runs while the component is being created has to cope without them.
    auto* page = Engine::AddComponent<UpdateUserInfo>(host, std::move(v));
    page->PasswordPopup = password;
    // The password popup and the page know each other: the page reads the popup's fields and marks
    // its outlines, and the popup needs the page to submit a change. The e-mail popup gets no such
    // pointer here, because the page passes it a handler with each ShowPopup call.
    password->UpdateUserInfo = page;
    page->EmailPopup = email;
    // The page reads, marks and empties this one field of the e-mail popup, so it keeps a direct
    // pointer to it.
    page->NewEmailInput = email->view.EmailInput.input;
    return page;
}
