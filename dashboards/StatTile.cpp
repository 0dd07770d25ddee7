#include "dashboards/StatTile.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Palette.h"

#include <QVBoxLayout>

StatTile::StatTile(const QString& caption, QWidget* parent) : QWidget(parent)
{
    setObjectName("StatTile");
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString("#StatTile { background: %1; border: 1px solid %2; border-radius: 12px; }")
                      .arg(Palette::Surface().name(), Palette::Border().name()));
    setMinimumHeight(118);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setSpacing(4);
    auto* title = new Label(caption.toUpper(), this);
    title->SetFontPixelSize(12);
    title->SetBold(true);
    title->SetColor(Palette::TextMuted());
    _value = new Label(QStringLiteral("\u2014"), this);
    _value->SetFontPixelSize(30);
    _value->SetBold(true);
    _value->SetColor(Palette::Text());
    _note = new Label({}, this);
    _note->SetFontPixelSize(13);
    _note->SetColor(Palette::TextMuted());
    layout->addWidget(title);
    layout->addWidget(_value);
    layout->addWidget(_note);
    layout->addStretch();
}

void StatTile::SetValue(const QString& value, const QString& note)
{
    _value->SetText(value);
    _note->SetText(note);
}

QString StatTile::Value() const { return _value->Text(); }
