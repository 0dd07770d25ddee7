/*
 * Shows one achievement as a pill with an icon beside its texts. The constructor lays out the
 * parts and binds them to members, which Show then fills for each achievement. Showing and hiding
 * switch the active state, so one badge can be reused.
 */
#include "training/results/AchievementBoxSmall.h"

#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/theme/UiIcons.h"

AchievementBoxSmall::AchievementBoxSmall(QWidget* parent) : Surface(SurfaceStyles::Pill(), parent)
{
    using namespace Builder;
    Row{
        Picture().FixedSize(IconSize::M, IconSize::M).KeepAspect().Color(Palette::Accent()).Bind(_image),
        Column{Text({}, TextStyles::BodyStrong()).Bind(_name),
               Text({}, TextStyles::Caption().WithWrap()).Bind(_description),
               Text(QStringLiteral("Almost there"), TextStyles::Badge()).Bind(_near)}
            .Spacing(Space::XXS)
            .Stretch(1),
    }
        .Spacing(Space::S_M)
        .Margins(Insets::Badge)
        .Fill(this);
    setMinimumWidth(200);
}

const QStringList& AchievementBoxSmall::IconNames()
{
    static const QStringList names{QStringLiteral("success"), QStringLiteral("warning"), QStringLiteral("alert")};
    return names;
}

void AchievementBoxSmall::Show(const Achievement& achievement)
{
    // Keeps the name after the fallback, so ShownIcon reports "success" for an unknown icon, not
    // the name in the record.
    _icon = IconNames().contains(achievement.Icon) ? achievement.Icon : IconNames().first();
    _image->SetSvg(UiIcons::Path(_icon));
    _name->SetText(achievement.Name);
    _description->SetText(achievement.Description);
    // Set on each call, because a reused badge may still carry the mark of the previous
    // achievement.
    Engine::SetActive(_near, achievement.IsNear);
    Engine::SetActive(this, true);
}

void AchievementBoxSmall::Hide() { Engine::SetActive(this, false); }
