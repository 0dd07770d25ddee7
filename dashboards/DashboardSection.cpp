#include "dashboards/DashboardSection.h"

#include "engine/widgets/ListContainer.h"
#include "ui/builder/Builder.h"

using namespace Builder;

DashboardSection::DashboardSection(const QString& title, QWidget* parent) : Surface(SurfaceStyles::Panel(), parent)
{
    setObjectName("DashboardSection");
    Column{
        Text(title, TextStyles::SectionTitle()),
        Column{}.Spacing(0).Margins(0).Bind(_list),
        Text({}, TextStyles::BodyMuted()).Bind(_empty),
    }
        .Margins(22, 18, 22, 14)
        .Spacing(8)
        .Fill(this);
    _rows = std::make_unique<ListContainer>(_list, [](QWidget* p) { return MakeRow(p); });
}

DashboardSection::~DashboardSection() = default;

QWidget* DashboardSection::MakeRow(QWidget* parent)
{
    return Column{
        Divider(SurfaceStyles::RowRule()).FixedHeight(1),
        Builder::Row{Text({}, TextStyles::BodyStrong()).Name("Primary").Stretch(3),
                     Text({}, TextStyles::Small()).Name("Secondary").Stretch(3),
                     Text({}, TextStyles::Link()).Name("Value").TextAlign(Qt::AlignRight | Qt::AlignVCenter).Stretch(1)}
            .Margins(0)
            .Stretch(1),
    }
        .Spacing(0)
        .Margins(0)
        .FixedHeight(48)
        .Make(parent);
}

void DashboardSection::SetRows(const std::vector<Row>& rows, const QString& emptyText)
{
    for (int i = 0; i < int(rows.size()); ++i) {
        QWidget* row = _rows->Row(i);
        if (!row) continue;
        row->findChild<Label*>("Primary")->SetText(rows[i].primary);
        row->findChild<Label*>("Secondary")->SetText(rows[i].secondary);
        row->findChild<Label*>("Value")->SetText(rows[i].value);
    }
    _rows->Trim(int(rows.size()));
    _shown = int(rows.size());
    _empty->SetText(emptyText);
    _empty->setVisible(rows.empty());
}

int DashboardSection::ShownRows() const { return _shown; }
