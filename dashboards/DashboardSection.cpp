#include "dashboards/DashboardSection.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListContainer.h"
#include "engine/widgets/Palette.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
Label* MakeLabel(QWidget* parent, int px, QColor color, bool bold = false)
{
    return Label::Create({}, parent, px, color, bold);
}
}

DashboardSection::DashboardSection(const QString& title, QWidget* parent) : QWidget(parent)
{
    setObjectName("DashboardSection");
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString("#DashboardSection { background: %1; border: 1px solid %2; border-radius: 12px; }")
                      .arg(Palette::Surface().name(), Palette::Border().name()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 14);
    layout->setSpacing(8);
    Label* heading = MakeLabel(this, 16, Palette::Text(), true);
    heading->SetText(title);
    layout->addWidget(heading);
    _list = new QWidget(this);
    auto* listLayout = new QVBoxLayout(_list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    layout->addWidget(_list);
    _empty = MakeLabel(this, 14, Palette::TextMuted());
    layout->addWidget(_empty);
    _rows = std::make_unique<ListContainer>(_list, [this](QWidget* p) { return MakeRow(p); });
}

DashboardSection::~DashboardSection() = default;

QWidget* DashboardSection::MakeRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setFixedHeight(48);
    auto* outer = new QVBoxLayout(row);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* rule = new Image(row);
    rule->SetColor(Palette::SurfaceAlt());
    rule->setFixedHeight(1);
    outer->addWidget(rule);
    auto* line = new QHBoxLayout();
    line->setContentsMargins(0, 0, 0, 0);
    Label* primary = MakeLabel(row, 14, Palette::Text(), true);
    primary->setObjectName("Primary");
    Label* secondary = MakeLabel(row, 13, Palette::TextMuted());
    secondary->setObjectName("Secondary");
    Label* value = MakeLabel(row, 14, Palette::Accent(), true);
    value->setObjectName("Value");
    value->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(primary, 3);
    line->addWidget(secondary, 3);
    line->addWidget(value, 1);
    outer->addLayout(line, 1);
    return row;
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
