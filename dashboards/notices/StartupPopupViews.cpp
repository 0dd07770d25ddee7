/*
 * Builds the two start-up popups from Builder descriptions and connects them to the check that
 * shows them. Each Create function collects its widgets in a view struct, then moves that struct
 * into a controller added to the popup's root. Attach creates no popup itself: it hands the check
 * a layer and two templates, which are called only when a popup is due.
 */
#include "dashboards/notices/StartupPopupViews.h"

#include "dashboards/notices/CheckStartupPopups.h"
#include "dashboards/notices/PopupForceResetPassword.h"
#include "dashboards/notices/PopupTermsAndConditions.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"
#include "ui/builder/Popup.h"
#include "ui/hover/CustomOutline.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupScrollScaler.h"

PopupTermsAndConditions* StartupPopupViews::CreateTerms(QWidget* container)
{
    using namespace Builder;
    TermsPopupView v;
    // Kept outside the view struct because only FitCard below needs it.
    QPointer<ScrollView> scroll;
    v.frame =
        Popup(QStringLiteral("Terms and conditions"),
              {
                  Text(QStringLiteral("Please read and accept the terms to go on."), TextStyles::BodyMuted()),
                  Text(QStringLiteral("Loading the terms\u2026"), TextStyles::Caption()).Bind(v._loadingIcon),
                  Scroll{Text({}, TextStyles::Body().WithWrap()).Bind(v._termsAndConditions)}
                      .MinimumHeight(Sizes::ScrollMinimum)
                      .Bind(scroll),
              },
              {PushButton(QStringLiteral("DECLINE"), ButtonStyles::Secondary()).FixedWidth(Sizes::ActionWidth).Cancels(),
               PushButton(QStringLiteral("ACCEPT"), ButtonStyles::Primary()).FixedWidth(Sizes::ActionWidth).Submits()})
            .Name(QStringLiteral("PopupTermsAndConditions"))
            .Width(PopupWidth::XL)
            .Make(container);
    v.frame.submit->SetInteractable(false);  // until the text is there

    // The scaler has to be in the frame before the controller is made: the constructor passes the
    // frame on to PopupManager, and the view is const from then on.
    v.frame.scaler = PopupScrollScaler::FitCard(v.frame, scroll, Sizes::ScrollMinimum);
    // Copied out first, so that the call below does not read from v in the same expression that
    // moves it.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupTermsAndConditions>(root, std::move(v));
}

PopupForceResetPassword* StartupPopupViews::CreateResetPassword(QWidget* container)
{
    using namespace Builder;
    ResetPasswordPopupView v;
    // There is no cancelling button here, unlike the terms popup. The saving line starts hidden
    // and is shown by Submit, while the terms' loading line is visible from the start because
    // loading begins on opening.
    v.frame =
        Popup(QStringLiteral("Choose a new password"),
              {
                  Text(QStringLiteral("Your organisation asks you to choose a new password before you go on."),
                       TextStyles::BodyMuted().WithWrap()),
                  Text(QStringLiteral("New password"), TextStyles::Label()),
                  Field(Styles::Field(), QStringLiteral("At least 8 characters")).Password().Bind(v._newPasswordInput),
                  Text(QStringLiteral("Confirm the new password"), TextStyles::Label()),
                  Field(Styles::Field(), QStringLiteral("The same password again")).Password().Bind(v._newPasswordConfirmInput),
                  Text(QStringLiteral("Saving\u2026"), TextStyles::Caption()).Visible(false).Bind(v._loadingIcon),
              },
              {PushButton(QStringLiteral("SAVE"), ButtonStyles::Primary()).FixedWidth(Sizes::ActionWidthWide).Submits()})
            .Name(QStringLiteral("PopupForceResetPassword"))
            .Width(PopupWidth::M)
            .Spacing(Space::S_M)
            .Make(container);
    // Without this component PopupForceResetPassword::Outline finds nothing to colour, and a
    // refused entry would show only its toast.
    for (InputField* field : {v._newPasswordInput.data(), v._newPasswordConfirmInput.data()})
        Engine::AddComponent<CustomOutline>(field)->CreateEdges(field);
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupForceResetPassword>(root, std::move(v));
}

void StartupPopupViews::Attach(QWidget* view)
{
    auto* layer = PopupFrame::Layer(view, 100, QStringLiteral("StartupPopups"));
    auto* check = Engine::AddComponent<CheckStartupPopups>(view);
    // These three fields must be set before Start runs. Without the container it finds no canvas
    // to raise, and both checks pass without showing a popup.
    check->_popupContainer = layer;
    check->_termsAndConditionsPopup = [](QWidget* container) { return CreateTerms(container); };
    check->_resetPasswordPopup = [](QWidget* container) { return CreateResetPassword(container); };
}
