/*
 * Describes the rows of the member popups as builder items and ties each widget to a slot in a
 * view struct. The slots are filled when the popup is made, so steps that need real widgets, such
 * as outlines and read-only flags, come after Make(). The list helpers at the end translate
 * between option numbers, where 0 is the placeholder, and entry numbers, which start at 0. Callers
 * should use those helpers rather than the dropdown's raw value, or they will be off by one.
 */
#include "admin/popups/MemberFormItems.h"

#include "ui/builder/Builder.h"
#include "ui/builder/CategoryDropdown.h"
#include "ui/builder/Controls.h"
#include "ui/builder/Popup.h"

#include "engine/core/EngineObject.h"

namespace MemberFormItems {

// Fills only the row and input slots of `v`; the outline slot stays empty until AddOutline() runs
// on the finished input.
Builder::Item FieldRow(const QString& label, const QString& placeholder, MemberFieldView& v, const char* name,
                       bool password)
{
    using namespace Builder;
    Field field(Styles::Field(), placeholder);
    field.Name(QString::fromLatin1(name)).Bind(v.input);
    if (password) field.Password();
    return Column{Text(label, TextStyles::Label()), std::move(field)}.Spacing(Space::XS).Bind(v.row);
}

// The spacer sits between the two account buttons and the delete button, which keeps the
// destructive action at the far end of the row.
Builder::Item AccountButtons(QPointer<Button>& password, QPointer<Button>& email, QPointer<Button>& remove,
                             const QString& deleteLabel, const char* deleteName)
{
    using namespace Builder;
    return Row{PushButton(QStringLiteral("Reset password"), ButtonStyles::Secondary())
                   .Name("UpdatePasswordButton")
                   .Visible(false)
                   .Bind(password),
               PushButton(QStringLiteral("Change e-mail"), ButtonStyles::Secondary())
                   .Name("ChangeEmailBtn")
                   .Visible(false)
                   .Bind(email),
               Spacer(),
               PushButton(deleteLabel, ButtonStyles::Danger()).Name(QString::fromLatin1(deleteName)).Bind(remove)}
        .Spacing(Space::S);
}

std::vector<Builder::Item> EditActions()
{
    using namespace Builder;
    return {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Name("CancelButton").Cancels(),
            PushButton(QStringLiteral("SAVE"), ButtonStyles::Primary()).Name("SubmitButton").Submits()};
}

PopupFrameView MakeEditPopup(const QString& title, const QString& name, std::vector<Builder::Item> body, QWidget* layer)
{
    using namespace Builder;
    return Popup(title, std::move(body), EditActions())
        .Name(name)
        .Width(PopupWidth::XL)
        .Spacing(Space::S)
        .TitleStyle(TextStyles::PopupTitle())
        .Make(layer);
}

// Call this after the popup is made, because the input slots are used without a null check. The
// address and the ID get no outline here, so their outline slots remain as they were.
void FinishPersonFields(MemberFieldView& first, MemberFieldView& last, MemberFieldView& email, MemberFieldView& id)
{
    AddOutline(first);
    AddOutline(last);
    email.input->SetReadOnly(true);
    id.input->SetReadOnly(true);
}

// Needs a button that already exists: both components are attached to it, and the edges are
// created around it. The two slots let the caller reach the outline and the tooltip later.
void AddDeleteDecor(Button* remove, QPointer<CustomOutline>& outline, QPointer<TooltipHoverItem>& tooltip,
                    const QString& why)
{
    outline = Engine::AddComponent<CustomOutline>(remove);
    outline->CreateEdges(remove);
    tooltip = Engine::AddComponent<TooltipHoverItem>(remove);
    tooltip->Text = why;
}

// The list is created without options; FillList() supplies the placeholder and the entries.
Builder::Item ListRow(const QString& label, MemberListView& v, const char* name)
{
    using namespace Builder;
    return Column{Text(label, TextStyles::Label()), DropdownList().Name(QString::fromLatin1(name)).Bind(v.dropdown)}
        .Spacing(Space::XS)
        .Bind(v.row);
}

// One widget is bound to two slots: `dropdown` gives access to the grouped list's own interface,
// while `control` holds it as a plain widget, which is what AddOutline() decorates.
Builder::Item ProgramRow(const QString& label, MemberProgramView& v, const char* name)
{
    using namespace Builder;
    // The sections of the program kinds; any kind but core and baseline goes to the last.
    return Column{Text(label, TextStyles::Label()),
                  CategoryDropdown({{QStringLiteral("core"), QStringLiteral("CORE")},
                                    {QStringLiteral("baseline"), QStringLiteral("BASELINE")},
                                    {QStringLiteral("other"), QStringLiteral("OTHER")}},
                                   QStringLiteral("Select a program"))
                      .Name(QString::fromLatin1(name))
                      .Bind(v.dropdown)
                      .Bind(v.control)}
        .Spacing(Space::XS)
        .Bind(v.row);
}

// The slots are references into the caller's view, so the view must still be there when the popup
// is made. The panel starts hidden and its fields start empty.
Builder::Item CredentialsPanel(CredentialsSlots parts)
{
    using namespace Builder;
    // The buttons are collected in a vector because the last one is optional, which a fixed
    // initialiser list could not express. The leading spacer pushes them to the right.
    std::vector<Item> actions{Spacer(), PushButton(QStringLiteral("CLOSE"), ButtonStyles::Secondary())
                                            .Name("CloseCredentialsButton")
                                            .Bind(parts.close)};
    if (parts.copy)
        actions.push_back(PushButton(QStringLiteral("COPY"), ButtonStyles::Primary())
                              .Name("CopyCredentialsButton")
                              .Bind(*parts.copy));
    Row row(std::move(actions));
    return Card(SurfaceStyles::Panel(),
                {Text(QStringLiteral("Login information"), TextStyles::SectionTitle()),
                 Text(QStringLiteral("User ID"), TextStyles::Label()),
                 Field(Styles::Field(), QString()).Name("CredUserId").Bind(parts.userId),
                 Text(QStringLiteral("Password"), TextStyles::Label()),
                 Field(Styles::Field(), QString()).Name("CredPassword").Bind(parts.password),
                 Text(QStringLiteral("Download link"), TextStyles::Label()),
                 Field(Styles::Field(), QString()).Name("CredDownloadLink").Bind(parts.link), row.Spacing(Space::S)})
        .Name("CredientialsPopup")
        .Visible(false)
        .Bind(parts.panel);
}

// The trailing spacer takes up the remaining width, so the two tabs stay together at the start of
// the row.
Builder::Item PageTabs(QPointer<QWidget>& row, QPointer<Button>& manual, QPointer<Button>& import)
{
    using namespace Builder;
    return Row{PushButton(QStringLiteral("Add manually"), ButtonStyles::Ghost()).Name("ManualTab").Bind(manual),
               PushButton(QStringLiteral("Import from a file"), ButtonStyles::Ghost()).Name("ImportTab").Bind(import),
               Spacer()}
        .Name("Tabs")
        .Bind(row);
}

// The radios are taken by value because a spacer is appended to them, which keeps the options
// together at the start of the row. `slot` receives the whole column, so hiding it hides the
// caption as well.
Builder::Item ChoiceRow(const QString& caption, std::vector<Builder::Item> radios, QPointer<QWidget>& slot,
                        const char* name)
{
    using namespace Builder;
    radios.push_back(Spacer());
    Row options(std::move(radios));
    return Column{Text(caption, TextStyles::Label()), options.Spacing(Space::M)}
        .Name(QString::fromLatin1(name))
        .Spacing(Space::XS)
        .Bind(slot);
}

// Options exclude each other through the group slot, so those of one row must be given the same
// `group`; a different slot would make a separate choice.
Builder::Item Option(const QString& text, QPointer<ToggleGroup>& group, const char* name, QPointer<Toggle>& slot)
{
    return Builder::Radio(text).InGroup(group).Name(QString::fromLatin1(name)).Bind(slot);
}

Builder::Item MethodChoice(MemberAddView& v)
{
    return ChoiceRow(QStringLiteral("Method"),
                     {Option(QStringLiteral("Create"), v.ToggleGroupMethod, "MethodCreate", v.MethodCreate),
                      Option(QStringLiteral("Invite"), v.ToggleGroupMethod, "MethodInvite", v.MethodInvite)},
                     v.MethodRow, "MethodRow");
}

Builder::Item StatusChoice(MemberAddView& v)
{
    return ChoiceRow(QStringLiteral("Status"),
                     {Option(QStringLiteral("Active"), v.ToggleGroupStatus, "StatusActive", v.StatusActive),
                      Option(QStringLiteral("Inactive"), v.ToggleGroupStatus, "StatusInactive", v.StatusInactive)},
                     v.StatusRow, "StatusRow");
}

// The credentials panel comes first so that it appears above the headings when it is shown. Both
// headings are created without text and need it set at each opening.
std::vector<Builder::Item> FormHead(MemberAddView& v)
{
    using namespace Builder;
    return {CredentialsPanel({v.CredientialsPopup, v.CredUserId, v.CredPassword, v.CredDownloadLink,
                              v.CloseCredentialsButton, &v.CopyCredentialsButton}),
            Text({}, TextStyles::Body().WithWrap()).Name("FirstHeading").Bind(v.FirstHeading),
            Text({}, TextStyles::BodyMuted().WithWrap()).Name("SecondHeading").Bind(v.SecondHeading)};
}

std::vector<Builder::Item> IdentityRows(MemberAddView& v, const QString& who)
{
    using namespace Builder;
    // For `who` = "trainer" and "last name" this gives "Enter trainer's last name". Both values go
    // into one arg() call, so a percent sign in the first is not taken for a place marker.
    // Capturing by reference is fine because the lambda is used only within this function.
    const auto hint = [&who](const char* what) { return QStringLiteral("Enter %1's %2").arg(who, QLatin1String(what)); };
    return {Row{FieldRow(QStringLiteral("First name"), hint("first name"), v.FirstName, "FirstNameInput"),
                FieldRow(QStringLiteral("Last name"), hint("last name"), v.LastName, "LastNameInput")}
                .Spacing(Space::S),
            FieldRow(QStringLiteral("Password"), hint("password"), v.Password, "PasswordInput", true),
            FieldRow(QStringLiteral("E-mail"), hint("e-mail"), v.Email, "EmailInput")};
}

// Hidden from the start; whoever starts a request shows it and must hide it again when the request
// ends.
Builder::Item BusyLine(MemberAddView& v)
{
    using namespace Builder;
    return Text(QStringLiteral("Please wait\u2026"), TextStyles::BodyMuted())
        .Name("LoaderManualInput")
        .Visible(false)
        .Bind(v.LoaderManualInput);
}

// `form` has to contain the name, password, e-mail, program and group rows bound to this same `v`,
// because the outlines below are attached to those widgets. The form and the import page share one
// scroll view, and the import page starts hidden, so the popup first shows the form.
void MakeFrame(MemberAddView& v, QWidget* overlay, const QString& title, const QString& name, Builder::Item form,
               MemberImportView::Kind kind)
{
    using namespace Builder;
    v.frame = Popup(title,
                    {PageTabs(v.Tabs, v.ManualTab, v.ImportTab),
                     Scroll{std::move(form),
                            Column{MemberImportView::Page(v.import, kind)}.Name("ImportPage").Visible(false).Bind(v.ImportPage)}
                         .Name("ScrollRect")
                         .Bind(v.ScrollRect)},
                    {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Name("CancelButton").Cancels(),
                     PushButton(QStringLiteral("SUBMIT"), ButtonStyles::Primary()).Name("SubmitButton").Submits()})
                  .Name(name)
                  .Width(PopupWidth::XXL)
                  .Spacing(Space::S)
                  .TitleStyle(TextStyles::PopupTitle())
                  .Make(overlay);
    // Only after Make() do the slots point to widgets. A trainer list is not part of `v`, so the
    // popup that has one must add its outline itself.
    for (MemberFieldView* f : {&v.FirstName, &v.LastName, &v.Password, &v.Email}) AddOutline(*f);
    AddOutline(v.Program);
    AddOutline(v.Group);
}

// The outline goes on the input rather than the row, so a failed check frames the field without
// its label.
void AddOutline(MemberFieldView& v)
{
    v.outline = Engine::AddComponent<CustomOutline>(v.input);
    v.outline->CreateEdges(v.input);
}

void AddOutline(MemberListView& v)
{
    v.outline = Engine::AddComponent<CustomOutline>(v.dropdown);
    v.outline->CreateEdges(v.dropdown);
}

// Attached through `control`, the slot ProgramRow() binds to the same widget as `dropdown`.
void AddOutline(MemberProgramView& v)
{
    v.outline = Engine::AddComponent<CustomOutline>(v.control);
    v.outline->CreateEdges(v.control);
}

// Compares before rebuilding, then resets the choice in either case. A changed placeholder, count,
// order or text leads to a rebuild. `dropdown` must not be null.
void FillList(::Dropdown* dropdown, const QString& placeholder, const QStringList& entries)
{
    const auto& shown = dropdown->Options();
    // Two entries need three options, since the placeholder takes the first place.
    bool same = int(shown.size()) == entries.size() + 1 && !shown.empty() && shown[0].text == placeholder;
    // Entry i is compared with option i + 1, and the loop stops at the first difference. The size
    // test above keeps the index in range.
    for (qsizetype i = 0; same && i < entries.size(); ++i) same = shown[std::size_t(i) + 1].text == entries[i];
    if (!same) {
        dropdown->ClearOptions();
        dropdown->AddOptions(QStringList{placeholder} + entries);
        dropdown->SetOptionEnabled(0, false);  // the placeholder is shown, never chosen
    }
    // Runs for a kept list too, so a choice from the previous opening does not survive. The silent
    // setter avoids treating this reset as a choice made by the user.
    dropdown->SetValueWithoutNotify(0);
}

// Option 3 is entry 2; the placeholder (option 0) and a missing dropdown both give -1.
int ChosenEntry(const ::Dropdown* dropdown) { return dropdown && dropdown->Value() > 0 ? dropdown->Value() - 1 : -1; }

// The inverse of ChosenEntry(): entry 2 selects option 3, and any negative entry selects option 0.
// The upper bound is not checked here, so the caller must pass an entry the list contains.
void ChooseEntry(::Dropdown* dropdown, int entry) { dropdown->SetValue(entry < 0 ? 0 : entry + 1); }
}
