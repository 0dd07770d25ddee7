// The default-preset popup's layout: the glasses picture fading in, a title, a line of
// explanation and the two buttons.
#include "training/display/PopupAnaglyphSetup.h"

#include "engine/core/EngineObject.h"
#include "ui/builder/Popup.h"
#include "ui/theme/ThemePalette.h"
#include "ui/theme/UiIcons.h"
#include "ui/visuals/ImageEffect.h"

// Builds the popup's widgets in one declarative expression and then attaches the behaviour to
// them. Bind ties a widget to a local or view pointer, and these pointers are used only after Make
// has built the tree under the overlay. The controller comes last, because it takes over the
// finished view.
PopupAnaglyphSetup* PopupAnaglyphSetup::Create(QWidget* overlay)
{
    using namespace Builder;
    PopupAnaglyphSetupView v;
    QPointer<Image> glasses;
    v.frame =
        Popup(QString(),
              {Picture()
                   .With([](Image* image) {
                       image->SetSvg(UiIcons::Path(QStringLiteral("glasses")));
                       image->SetPreserveAspect(true);
                       image->SetColor(Palette::Accent());
                   })
                   .FixedSize(Sizes::GlassesWidth, Sizes::GlassesHeight)
                   .Align(Qt::AlignHCenter)
                   .Bind(glasses),
               Text(QStringLiteral("Using 3D glasses?"), TextStyles::SectionTitle()).TextAlign(Qt::AlignHCenter),
               Text(QStringLiteral("We have set up the display for red and cyan glasses. You can change the preset "
                                   "and tune the colours to fit your own glasses now, or later from your dashboard."),
                    TextStyles::BodyMuted().WithWrap())
                   .TextAlign(Qt::AlignHCenter)},
              {PushButton(QStringLiteral("NOT RIGHT NOW"), ButtonStyles::Secondary())
                   .Name("NotRightNowButton")
                   .Bind(v._notRightNowButton),
               PushButton(QStringLiteral("CHANGE SETTINGS"), ButtonStyles::Primary()).Name("SubmitButton").Submits()})
            .Name(QStringLiteral("PopupAnaglyphSetup"))
            .Width(PopupWidth::M)
            .Padding(Insets::PopupAlert)
            .Spacing(Space::M_L)
            .Centred()
            .ActionsGap(Space::XS)
            .Make(overlay);
    // The effect is a component on the picture itself, so it can only be added once Make has
    // filled the glasses pointer.
    auto* effect = Engine::AddComponent<ImageEffect>(glasses.data());
    effect->_imageEffectType = ImageEffect::Type::FadeIn;
    // The picture starts with the hidden tint, so it does not show at full strength before the
    // fade-in begins.
    glasses->SetTint(Palette::HiddenTint());
    // Read out before the move: arguments are evaluated in no fixed order, so v.frame.root could
    // otherwise be read from a view already moved from.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupAnaglyphSetup>(root, std::move(v));
}
