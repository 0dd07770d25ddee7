/*
 * Shows a titled panel whose rows can be replaced at any time. The constructor lays out the title,
 * the row list and a label for the empty case; SetRows then fills views that SectionRow describes
 * and switches that label on or off.
 */
#include "dashboards/DashboardSection.h"

#include "ui/builder/Builder.h"

using namespace Builder;

namespace {
// The rule comes first in the row, so it also separates the top row from the title. Stretches of
// 3, 3 and 1 give the value about 100 of 700 pixels.
Item SectionRow(DashboardSection::RowView& row)
{
    return Column{
        Divider(SurfaceStyles::RowRule()).FixedHeight(Sizes::Rule),
        Builder::Row{Text({}, TextStyles::BodyStrong()).Name("Primary").Stretch(3).Bind(row.primary),
                     Text({}, TextStyles::Small()).Name("Secondary").Stretch(3).Bind(row.secondary),
                     Text({}, TextStyles::Link())
                         .Name("Value")
                         .TextAlign(Qt::AlignRight | Qt::AlignVCenter)
                         .Stretch(1)
                         .Bind(row.value)}
            .Margins(Insets::None)
            .Stretch(1),
    }
        .Spacing(Space::None)
        .Margins(Insets::None)
        .FixedHeight(Sizes::ListRow);
}
}

DashboardSection::DashboardSection(const QString& title, QWidget* parent) : Surface(SurfaceStyles::Panel(), parent)
{
    setObjectName("DashboardSection");
    Column{
        Text(title, TextStyles::SectionTitle()),
        List<RowView>(_rows, SectionRow),
        Text({}, TextStyles::BodyMuted()).Bind(_empty),
    }
        .Margins(Insets::Section)
        .Spacing(Space::S)
        .Fill(this);
}

void DashboardSection::SetRows(const std::vector<Row>& rows, const QString& emptyText)
{
    _rows.Fill(rows, [](RowView& view, const Row& row) {
        view.primary->SetText(row.primary);
        view.secondary->SetText(row.secondary);
        view.value->SetText(row.value);
    });
    _empty->SetText(emptyText);
    // The text is set in both cases, but it shows just when there are no rows.
    _empty->setVisible(rows.empty());
}

int DashboardSection::ShownRows() const { return _rows.Count(); }
