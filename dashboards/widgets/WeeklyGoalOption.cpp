/*
 * Lays out one selectable card and repaints it whenever its state changes. The constructor builds
 * the widgets, which fill the bound pointers, and then SetActive derives every colour and the tick
 * picture from one flag. SetActive touches this card alone and emits nothing, so whoever owns
 * several cards must clear the others itself.
 */
#include "dashboards/widgets/WeeklyGoalOption.h"

#include "ui/builder/Builder.h"
#include "ui/theme/UiIcons.h"

WeeklyGoalOption::WeeklyGoalOption(const QString& title, const QString& subtitle, const QString& description, QWidget* parent)
    : QWidget(parent),
      _toggleSpriteActive(UiIcons::Path(QStringLiteral("success"))),
      _toggleSpriteInactive(UiIcons::Path(QStringLiteral("tick-box")))
{
    using namespace Builder;
    // Needed only until the button takes it as its target graphic, so it stays a local and not a
    // field.
    QPointer<::Image> background;
    Stack{Picture().Color(Palette::NoTint()).Radius(Radius::M).Bind(background),
          Row{Column{Text(title, TextStyles::BodyStrong()).Bind(_title), Text(subtitle, TextStyles::CaptionStrong()).Bind(_subtitle),
                     Text(description, TextStyles::Caption().WithWrap()).Bind(_description)}
                  .Spacing(Space::XXS)
                  .Stretch(1),
              Picture().FixedSize(IconSize::XS, IconSize::XS).KeepAspect().Name("Toggle").Bind(_toggle)}
              .Spacing(Space::M)
              .Margins(Insets::Badge),
          PushButton(QString(), ButtonStyles::Ghost()).Name("WeeklyGoalOptionButton").Bind(Button)}
        .Fill(this);
    Button->SetTargetGraphic(background);
    Button->setAccessibleName(title);
    // Comes last because it dereferences the button, the labels and the toggle. It must paint even
    // though _active is already false, which is why SetActive has no early return for an unchanged
    // value.
    SetActive(false);
}

void WeeklyGoalOption::SetActive(bool value)
{
    _active = value;
    ColorBlock block = Button->Colors();  // keeps its selected and disabled colours, fade and multiplier
    // A chosen card gets one colour for all three states, so hovering or pressing it shows no
    // change.
    block.normal = value ? _buttonColorActive : _buttonDefaultColorNormal;
    block.highlighted = value ? _buttonColorActive : _buttonDefaultColorHighlighted;
    block.pressed = value ? _buttonColorActive : _buttonDefaultColorPressed;
    Button->SetColors(block);
    _title->SetColor(value ? _contentColorActive : _titleDefaultColor);
    _subtitle->SetColor(value ? _contentColorActive : _titleDefaultColor);
    _description->SetColor(value ? _contentColorActive : _descriptionDefaultColor);
    // The tick box has no plain colour of its own and borrows the title's.
    _toggle->SetColor(value ? _contentColorActive : _titleDefaultColor);
    _toggle->SetSvg(value ? _toggleSpriteActive : _toggleSpriteInactive);
}
