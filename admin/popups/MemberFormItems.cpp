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
