/*
 * Builds the confirmation dialog in a fixed order. Make creates the widgets, the view then takes
 * its pointers to the frame's scrim and cancel button, and the scaler is fitted to the card. Only
 * then does the complete view move into the controller, which keeps it as a const member, so
 * nothing can be added to it later.
 */
#include "ui/popups/PopupConfirmView.h"

#include "ui/builder/Popup.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupScrollScaler.h"
#include "ui/theme/UiIcons.h"

PopupConfirm* PopupConfirmView::Create(QWidget* overlay, const QString& name)
{
    using namespace Builder;
    PopupConfirmView v;
    // Needed only to hand the scroll area to the scaler, so it is not part of the view.
    QPointer<ScrollView> scroll;
    // The message area starts at height 0 and is given to the scaler below, which PopupConfirm
    // refreshes at each opening once the text is set. The busy line starts hidden until ShowLoader
    // shows it.
    v.frame =
        Popup(QString(),
              {
                  Scroll{Text({}, TextStyles::Message())
                             .Name(QStringLiteral("InfoText"))
                             .TextAlign(Qt::AlignHCenter | Qt::AlignTop)
                             .Bind(v.InfoText)}
                      .Margins(Insets::None)
                      .Name(QStringLiteral("InfoScroll"))
                      .FixedHeight(0)
                      .Bind(scroll),
                  Text(QStringLiteral("Please wait\u2026"), TextStyles::BodyMuted())
                      .Name(QStringLiteral("Loader"))
                      .TextAlign(Qt::AlignHCenter | Qt::AlignVCenter)
                      .Visible(false)
                      .Bind(v.Loader),
              },
              {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Name(QStringLiteral("CancelButton")).Cancels(),
               PushButton(QStringLiteral("YES"), ButtonStyles::Primary()).Name(QStringLiteral("SubmitButton")).Submits()})
            .Name(name)
            .Width(PopupWidth::S)
            .Padding(Insets::PopupAlert)
            .Spacing(Space::L)
            .Icon(UiIcons::Path(QStringLiteral("alert")), &v.Icon)
            .Centred()
            .ActionsGap(Space::XS)
            .ActionMinimumWidth(Sizes::ChoiceWidth)
            .Make(overlay);
    // These two point at widgets the frame already made, so they can be read only after Make.
    v.BackgroundFade = v.frame.scrim;
    v.CancelBtn = v.frame.cancel;

    // Stored in the frame before the view moves on, because the controller's constructor passes
    // built.frame to PopupManager.
    v.frame.scaler = PopupScrollScaler::FitCard(v.frame, scroll, Sizes::ScrollMinimumShort);

    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupConfirm>(root, std::move(v));
}
