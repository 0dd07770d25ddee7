#include "admin/popups/MemberFormItems.h"

#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"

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
