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
    QPointer<Label> text, loading;
    QPointer<ScrollView> scroll;
    PopupParts parts;
    auto* popup =
        Popup(QStringLiteral("Terms and conditions"),
              {
                  Text(QStringLiteral("Please read and accept the terms to go on."), TextStyles::BodyMuted()),
                  Text(QStringLiteral("Loading the terms\u2026"), TextStyles::Caption()).Bind(loading),
                  Scroll{Text({}, TextStyles::Body().WithWrap()).Bind(text)}
                      .MinimumHeight(Sizes::ScrollMinimum)
                      .Bind(scroll),
              },
              {PushButton(QStringLiteral("DECLINE"), ButtonStyles::Secondary()).FixedWidth(Sizes::ActionWidth).Cancels(),
               PushButton(QStringLiteral("ACCEPT"), ButtonStyles::Primary()).FixedWidth(Sizes::ActionWidth).Submits()})
            .Name(QStringLiteral("PopupTermsAndConditions"))
            .Width(PopupWidth::XL)
            .Build<PopupTermsAndConditions>(container, &parts);
    parts.submit->SetInteractable(false);  // until the text is there

    auto* scaler = Engine::AddComponent<PopupScrollScaler>(parts.root.data());
    scaler->_popupTransform = parts.card.data();
    scaler->_scrollRects = {scroll.data()};
    scaler->_popupMinPadding = Sizes::PopupMinPadding;
    scaler->_minScrollHeight = Sizes::ScrollMinimum;
    popup->_termsAndConditions = text;
    popup->_loadingIcon = loading;
    popup->_popupScrollScaler = scaler;
    return popup;
}

PopupForceResetPassword* StartupPopupViews::CreateResetPassword(QWidget* container)
{
    using namespace Builder;
    QPointer<InputField> password, confirm;
    QPointer<Label> loading;
    auto* popup =
        Popup(QStringLiteral("Choose a new password"),
              {
                  Text(QStringLiteral("Your organisation asks you to choose a new password before you go on."),
                       TextStyles::BodyMuted().WithWrap()),
                  Text(QStringLiteral("New password"), TextStyles::Label()),
                  Field(Styles::Field(), QStringLiteral("At least 8 characters")).Password().Bind(password),
                  Text(QStringLiteral("Confirm the new password"), TextStyles::Label()),
                  Field(Styles::Field(), QStringLiteral("The same password again")).Password().Bind(confirm),
                  Text(QStringLiteral("Saving\u2026"), TextStyles::Caption()).Visible(false).Bind(loading),
              },
              {PushButton(QStringLiteral("SAVE"), ButtonStyles::Primary()).FixedWidth(Sizes::ActionWidthWide).Submits()})
            .Name(QStringLiteral("PopupForceResetPassword"))
            .Width(PopupWidth::M)
            .Spacing(Space::S_M)
            .Build<PopupForceResetPassword>(container);
    for (InputField* field : {password.data(), confirm.data()})
        Engine::AddComponent<CustomOutline>(field)->CreateEdges(field);
    popup->_newPasswordInput = password;
    popup->_newPasswordConfirmInput = confirm;
    popup->_loadingIcon = loading;
    return popup;
}

void StartupPopupViews::Attach(QWidget* view)
{
    auto* layer = PopupFrame::Layer(view, 100, QStringLiteral("StartupPopups"));
    auto* check = Engine::AddComponent<CheckStartupPopups>(view);
    check->_popupContainer = layer;
    check->_termsAndConditionsPopup = [](QWidget* container) { return CreateTerms(container); };
    check->_resetPasswordPopup = [](QWidget* container) { return CreateResetPassword(container); };
}
