/*
 * Builds a tile from a background, an icon and two texts, and switches it between a filled and an
 * empty state. The constructor binds the widgets and leaves the tile empty. Show writes the
 * contents first and then calls SetActive, which changes visibility and background colour
 * together.
 */
#include "ui/achievements/AchievementBox.h"

#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/theme/HomeWidgetPalette.h"

AchievementBox::AchievementBox(QWidget* parent, const AchievementIcon& icons)
    : QWidget(parent),
      _activeColor(HomeWidgetPalette::AchievementActive()),
      _disableColor(HomeWidgetPalette::AchievementDisabled()),
      _achievementIcons(icons)
{
    using namespace Builder;
    setObjectName(QStringLiteral("AchievementBox"));
    Stack{Picture().Radius(Radius::M).Name("Background").Bind(_background),
          Column{Row{Picture().FixedSize(IconSize::L, IconSize::L).KeepAspect().Name("Icon").Bind(_icon)}
                     .Margins(0)
                     .Bind(_iconContainer),
                 Text({}, TextStyles::BodyStrong().WithWrap()).Name("Title").Bind(_title),
                 Text({}, TextStyles::Caption().WithWrap()).Name("Description").Bind(_description), Spacer()}
              .Margins(Insets::Tile)
              .Spacing(Space::XS)}
        .Fill(this);
    setMinimumHeight(Sizes::TileMinimum);
    SetActive(false);
}

void AchievementBox::Show(const Achievement& data)
{
    _title->SetText(data.Name);
    _description->SetText(data.Description);
    _image = _achievementIcons.ImageFor(data.Icon);
    // The tile can be filled again and again, so an achievement without an image has to clear the
    // sprite of the one before.
    if (_image.isEmpty()) _icon->ClearSprite();
    else _icon->SetSvg(_image);
    SetActive(true);
}

void AchievementBox::SetActive(bool value)
{
    // Hiding keeps the texts and the image, so a later SetActive(true) brings the last achievement
    // back.
    _title->setVisible(value);
    _description->setVisible(value);
    _iconContainer->setVisible(value);
    _background->SetColor(value ? _activeColor : _disableColor);
}
