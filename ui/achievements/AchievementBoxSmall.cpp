/*
 * Shows one achievement as a badge in an earned or a nearly earned form. Show stores the texts and
 * the form, then matches icon, label and gradient to them. The pointer handlers swap the label and
 * the first gradient colour using those stored values, and leave a nearly earned badge alone.
 * Changes to the gradient's fields are followed by Apply.
 */
#include "ui/achievements/AchievementBoxSmall.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/PointerEvents.h"
#include "ui/builder/Builder.h"
#include "ui/theme/HomeWidgetMetrics.h"
#include "ui/theme/HomeWidgetPalette.h"
#include "ui/theme/UiIcons.h"
#include "ui/visuals/UIGradient.h"


AchievementBoxSmall::AchievementBoxSmall(QWidget* parent, const AchievementIcon& icons)
    : QWidget(parent),
      _backgroundColorDefault(HomeWidgetPalette::BadgeDefault()),
      _backgroundColorHover(HomeWidgetPalette::BadgeHover()),
      _achievementIcons(icons)
{
    using namespace Builder;
    setObjectName(QStringLiteral("AchievementBoxSmall"));
    QPointer<::Image> background;
    Stack{Picture().Radius(Radius::M).Name("Background").Bind(background),
          Row{Picture().FixedSize(IconSize::M, IconSize::M).KeepAspect().Name("Icon").Bind(_icon),
              Picture()
                  .FixedSize(IconSize::M, IconSize::M)
                  .KeepAspect()
                  .Name("NearIcon")
                  .With([](::Image* image) { image->SetSvg(UiIcons::Path(QStringLiteral("lock"))); })
                  .Visible(false)
                  .Bind(_nearIcon),
              Text({}, TextStyles::BodyStrong().WithWrap()).Name("Label").Stretch(1).Bind(_label)}
              .Spacing(Space::S_M)
              .Margins(Insets::Badge)}
        .Fill(this);
    // The gradient is attached to the background bound above, so the layout has to be built first.
    _backgroundGradient = Engine::AddComponent<UIGradient>(background);
    _backgroundGradient->IgnoreAutomaticRecolor = true;
    _backgroundGradient->Color1 = _backgroundColorDefault;
    _backgroundGradient->Color2 = HomeWidgetPalette::BadgeFade();
    _backgroundGradient->Apply();
    // Hover only: presses reach whatever lies under it.
    PointerEvents* hover = PointerEvents::On(this);
    hover->onEnter.AddListener(this, [this](const PointerEventData&) { PointerEntered(); });
    hover->onExit.AddListener(this, [this](const PointerEventData&) { PointerLeft(); });
    setMinimumWidth(HomeSizes::BadgeMinimum);
}

void AchievementBoxSmall::Show(const Achievement& data)
{
    _title = data.Name;
    _description = data.Description;
    _isNear = data.IsNear;
    _nearIcon->setVisible(_isNear);
    _icon->setVisible(!_isNear);
    // A nearly earned badge ignores the pointer, so its description must be on the label from the
    // start; an earned one starts with its title.
    _label->SetText(_isNear ? _description : _title);
    _backgroundGradient->Angle = _isNear ? 180 : 0;
    // Show may run while the pointer rests on the badge. Without this reset a badge that turns
    // nearly earned would keep the hover colour, since PointerLeft returns early for it.
    _backgroundGradient->Color1 = _backgroundColorDefault;
    _backgroundGradient->Apply();
    // The nearly earned form has its own fixed icon, so no image is looked up and ShownImage still
    // gives the one from the last earned achievement.
    if (!_isNear) {
        _image = _achievementIcons.ImageFor(data.Icon);
        if (_image.isEmpty()) _icon->ClearSprite();
        else _icon->SetSvg(_image);
    }
    // Comes last, so a hidden badge appears with its new contents already in place.
    Engine::SetActive(this, true);
}

void AchievementBoxSmall::Hide() { Engine::SetActive(this, false); }

void AchievementBoxSmall::PointerEntered()
{
    // Without this, hovering would recolour a nearly earned badge, whose label already shows the
    // description.
    if (_isNear) return;
    _label->SetText(_description);
    _backgroundGradient->Color1 = _backgroundColorHover;
    _backgroundGradient->Apply();
}

void AchievementBoxSmall::PointerLeft()
{
    if (_isNear) return;
    // Restores the title kept by Show, because PointerEntered has overwritten the label.
    _label->SetText(_title);
    _backgroundGradient->Color1 = _backgroundColorDefault;
    _backgroundGradient->Apply();
}
