#include "admin/popups/MemberFormItems.h"

#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"
#include "ui/builder/Popup.h"

#include "engine/core/EngineObject.h"

namespace MemberFormItems {

Builder::Item FieldRow(const QString& label, const QString& placeholder, MemberFieldView& v, const char* name,
                       bool password)
{
    using namespace Builder;
    Field field(Styles::Field(), placeholder);
    field.Name(QString::fromLatin1(name)).Bind(v.input);
    if (password) field.Password();
    return Column{Text(label, TextStyles::Label()), std::move(field)}.Spacing(Space::XS).Bind(v.row);
}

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

void FinishPersonFields(MemberFieldView& first, MemberFieldView& last, MemberFieldView& email, MemberFieldView& id)
{
    AddOutline(first);
    AddOutline(last);
    email.input->SetReadOnly(true);
    id.input->SetReadOnly(true);
}

void AddDeleteDecor(Button* remove, QPointer<CustomOutline>& outline, QPointer<TooltipHoverItem>& tooltip,
                    const QString& why)
{
    outline = Engine::AddComponent<CustomOutline>(remove);
    outline->CreateEdges(remove);
    tooltip = Engine::AddComponent<TooltipHoverItem>(remove);
    tooltip->Text = why;
}

Builder::Item ListRow(const QString& label, MemberListView& v, const char* name)
{
    using namespace Builder;
    return Column{Text(label, TextStyles::Label()), DropdownList().Name(QString::fromLatin1(name)).Bind(v.dropdown)}
        .Spacing(Space::XS)
        .Bind(v.row);
}

Builder::Item CredentialsPanel(CredentialsSlots parts)
{
    using namespace Builder;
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

Builder::Item PageTabs(QPointer<QWidget>& row, QPointer<Button>& manual, QPointer<Button>& import)
{
    using namespace Builder;
    return Row{PushButton(QStringLiteral("Add manually"), ButtonStyles::Ghost()).Name("ManualTab").Bind(manual),
               PushButton(QStringLiteral("Import from a file"), ButtonStyles::Ghost()).Name("ImportTab").Bind(import),
               Spacer()}
        .Name("Tabs")
        .Bind(row);
}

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

void FillList(::Dropdown* dropdown, const QString& placeholder, const QStringList& entries)
{
    dropdown->ClearOptions();
    dropdown->AddOptions(QStringList{placeholder} + entries);
    dropdown->SetOptionEnabled(0, false);  // the placeholder is shown, never chosen
    dropdown->SetValueWithoutNotify(0);
}

int ChosenEntry(const ::Dropdown* dropdown) { return dropdown && dropdown->Value() > 0 ? dropdown->Value() - 1 : -1; }

void ChooseEntry(::Dropdown* dropdown, int entry) { dropdown->SetValue(entry < 0 ? 0 : entry + 1); }
}
