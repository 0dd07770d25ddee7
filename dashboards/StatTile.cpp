#include "dashboards/StatTile.h"

#include "ui/builder/Builder.h"

using namespace Builder;

StatTile::StatTile(const QString& caption, QWidget* parent) : Surface(SurfaceStyles::Panel(), parent)
{
    setObjectName("StatTile");
    setMinimumHeight(118);
    Column{
        Text(caption.toUpper(), TextStyles::CaptionStrong()),
        Text(QStringLiteral("\u2014"), TextStyles::Display()).Bind(_value),
        Text({}, TextStyles::Small()).Bind(_note),
        Spacer(),
    }
        .Margins(22, 18, 22, 18)
        .Spacing(4)
        .Fill(this);
}

void StatTile::SetValue(const QString& value, const QString& note)
{
    _value->SetText(value);
    _note->SetText(note);
}

QString StatTile::Value() const { return _value->Text(); }
