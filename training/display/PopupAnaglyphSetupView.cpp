// The default-preset popup's layout: the glasses picture fading in, a title, a line of
// explanation and the two buttons.
#include "training/display/PopupAnaglyphSetup.h"

#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/popups/PopupCard.h"
#include "ui/popups/PopupFrame.h"
#include "ui/theme/ThemePalette.h"
#include "ui/theme/UiIcons.h"
#include "ui/visuals/ImageEffect.h"

PopupAnaglyphSetup* PopupAnaglyphSetup::Create(QWidget* overlay)
{
    using namespace Builder;
    PopupCard* card = nullptr;
    QWidget* root = PopupFrame::Root(overlay, QStringLiteral("PopupAnaglyphSetup"), 460, &card);
    QPointer<Image> glasses;
    QPointer<Button> notNow, change;
    Column{Picture()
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
               .TextAlign(Qt::AlignHCenter),
           Space(Space::XS),
           Row{PushButton(QStringLiteral("NOT RIGHT NOW"), ButtonStyles::Secondary())
                   .Name("NotRightNowButton")
                   .Stretch(1)
                   .Bind(notNow),
               PushButton(QStringLiteral("CHANGE SETTINGS"), ButtonStyles::Primary())
                   .Name("SubmitButton")
                   .Stretch(1)
                   .Bind(change)}
               .Spacing(Space::M)}
        .Spacing(Space::M_L)
        .Margins(Insets::PopupAlert)
        .Fill(card);
    auto* effect = Engine::AddComponent<ImageEffect>(glasses.data());
    effect->_imageEffectType = ImageEffect::Type::FadeIn;
    glasses->SetTint(Palette::HiddenTint());
    auto* popup = Engine::AddComponent<PopupAnaglyphSetup>(root);
    popup->SubmitButton = change;
    popup->_notRightNowButton = notNow;
    popup->PopupParent = overlay;
    return popup;
}
