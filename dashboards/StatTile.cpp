/*
 * Stacks a fixed upper-case caption over a value and a note, which SetValue replaces together;
 * until its first call the value shows a dash.
 */
#include "dashboards/StatTile.h"

#include "ui/builder/Builder.h"

using namespace Builder;

StatTile::StatTile(const QString& caption, QWidget* parent) : Surface(SurfaceStyles::Panel(), parent)
{
    setObjectName("StatTile");
    setMinimumHeight(Sizes::TileMinimum);
    Column{
        Text(caption.toUpper(), TextStyles::CaptionStrong()),
        Text(QStringLiteral("\u2014"), TextStyles::Display()).Bind(_value),
        Text({}, TextStyles::Small()).Bind(_note),
        Spacer(),
    }
        .Margins(Insets::Tile)
        .Spacing(Space::XS)
        .Fill(this);
}

// Leaving the note out clears the previous one, as it defaults to empty text.
void StatTile::SetValue(const QString& value, const QString& note)
{
    _value->SetText(value);
    _note->SetText(note);
}

// Read back from the label, so it is the dash before any SetValue.
QString StatTile::Value() const { return _value->Text(); }
