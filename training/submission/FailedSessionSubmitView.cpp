/*
 * Builds the popup's widgets under the overlay and hands them to the controller, which is attached
 * as a component to the popup's root widget. The view struct travels by move: the builder fills
 * it, then the controller keeps it and reaches the keep button through it.
 */
#include "training/submission/FailedSessionSubmitView.h"

#include "training/submission/PopupHandleFailedSessionSubmit.h"
#include "ui/builder/Popup.h"
#include "ui/theme/ThemePalette.h"
#include "ui/theme/UiIcons.h"

PopupHandleFailedSessionSubmit* FailedSessionSubmitView::Create(QWidget* overlay)
{
    using namespace Builder;
    FailedSessionSubmitView v;
    // Bind stores the keep button in v, so the popup must be made before v is handed on; the retry
    // button is marked as submitting instead and needs no pointer.
    v.frame = Popup(TitleText,
                    {Text(InfoText, TextStyles::BodyMuted().WithWrap())
                         .Name(QStringLiteral("InfoText"))
                         .TextAlign(Qt::AlignHCenter | Qt::AlignTop)},
                    {PushButton(QStringLiteral("KEEP AND SIGN OUT"), ButtonStyles::Secondary())
                         .Name(QStringLiteral("CacheSessionButton"))
                         .Bind(v._cacheSessionBtn),
                     PushButton(QStringLiteral("TRY AGAIN"), ButtonStyles::Primary())
                         .Name(QStringLiteral("SubmitButton"))
                         .Submits()})
                  .Name(QStringLiteral("PopupHandleFailedSessionSubmit"))
                  .Width(PopupWidth::L)
                  .Padding(Insets::PopupAlert)
                  .Spacing(Space::M_L)
                  .TitleStyle(TextStyles::PopupTitle())
                  .Icon(UiIcons::Path(QStringLiteral("alert")))
                  .IconColor(Palette::IconWarning())
                  .Centred()
                  .ActionsGap(Space::XS)
                  .ActionMinimumWidth(Sizes::ChoiceWidthWide)
                  .Make(overlay);
    // Taken out first: v must not be read once it has been moved from.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupHandleFailedSessionSubmit>(root, std::move(v));
}
