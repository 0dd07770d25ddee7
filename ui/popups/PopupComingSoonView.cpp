/*
 * Builds a one-button notice with a warning icon and attaches its controller to the frame's root
 * widget, which is the object the caller gets back.
 */
#include "ui/popups/PopupComingSoonView.h"

#include "ui/builder/Popup.h"
#include "ui/popups/PopupComingSoon.h"
#include "ui/theme/ThemePalette.h"
#include "ui/theme/UiIcons.h"

PopupComingSoon* PopupComingSoonView::Create(QWidget* overlay)
{
    using namespace Builder;
    PopupComingSoonView v;
    v.frame = Popup(TitleText,
                    {Text(InfoText, TextStyles::BodyMuted().WithWrap())
                         .Name(QStringLiteral("InfoText"))
                         .TextAlign(Qt::AlignHCenter | Qt::AlignTop)},
                    {PushButton(QStringLiteral("OK"), ButtonStyles::Primary()).Name(QStringLiteral("SubmitButton")).Submits()})
                  .Name(QStringLiteral("PopupComingSoon"))
                  .Width(PopupWidth::S)
                  .Padding(Insets::PopupAlert)
                  .TitleStyle(TextStyles::PopupTitle())
                  .Icon(UiIcons::Path(QStringLiteral("alert")))
                  .IconColor(Palette::IconWarning())
                  .Centred()
                  .ActionsGap(Space::XS)
                  .ActionMinimumWidth(Sizes::ActionWidthWide)
                  .Make(overlay);
    // Copied out before the next call, which gives v away. The order in which a call's arguments
    // are evaluated is not fixed, so reading v.frame.root there could read a view that has already
    // been moved from.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupComingSoon>(root, std::move(v));
}
