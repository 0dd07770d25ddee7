#include "dashboards/notices/StartupPopupViews.h"

#include "dashboards/notices/CheckStartupPopups.h"
#include "dashboards/notices/PopupForceResetPassword.h"
#include "dashboards/notices/PopupTermsAndConditions.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Canvas.h"
#include "ui/builder/Builder.h"
#include "ui/hover/CustomOutline.h"
#include "ui/popups/ParentFill.h"
#include "ui/popups/PopupCard.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupScrollScaler.h"
#include "ui/theme/ThemePalette.h"

PopupTermsAndConditions* StartupPopupViews::CreateTerms(QWidget* container)
{
    PopupCard* card = nullptr;
    QWidget* root = PopupFrame::Root(container, QStringLiteral("PopupTermsAndConditions"), 620, &card);
    using namespace Builder;
    QPointer<Label> text, loading;
    QPointer<ScrollView> scroll;
    QPointer<Button> cancel, submit;
    Column{
        Text(QStringLiteral("Terms and conditions"), TextStyles::Heading()),
        Text(QStringLiteral("Please read and accept the terms to go on."), TextStyles::BodyMuted()),
        Text(QStringLiteral("Loading the terms\u2026"), TextStyles::Caption()).Bind(loading),
        Scroll{Text({}, TextStyles::Body().WithWrap()).Bind(text)}.MinimumHeight(120).Bind(scroll),
        Row{Spacer(), PushButton(QStringLiteral("DECLINE"), ButtonStyles::Secondary()).FixedWidth(130).Bind(cancel),
            PushButton(QStringLiteral("ACCEPT"), ButtonStyles::Primary()).FixedWidth(130).Bind(submit)}
            .Spacing(12),
    }
        .Spacing(14)
        .Margins(28, 26, 28, 24)
        .Fill(card);
    submit->SetInteractable(false);  // until the text is there

    auto* scaler = Engine::AddComponent<PopupScrollScaler>(root);
    scaler->_popupTransform = card;
    scaler->_scrollRects = {scroll.data()};
    scaler->_popupMinPadding = 40;
    scaler->_minScrollHeight = 120;
    auto* popup = Engine::AddComponent<PopupTermsAndConditions>(root);
    popup->_termsAndConditions = text;
    popup->_loadingIcon = loading;
    popup->SubmitButton = submit;
    popup->CancelButton = cancel;
    popup->PopupParent = container;
    popup->_popupScrollScaler = scaler;
    return popup;
}

PopupForceResetPassword* StartupPopupViews::CreateResetPassword(QWidget* container)
{
    PopupCard* card = nullptr;
    QWidget* root = PopupFrame::Root(container, QStringLiteral("PopupForceResetPassword"), 460, &card);
    using namespace Builder;
    QPointer<InputField> password, confirm;
    QPointer<Label> loading;
    QPointer<Button> submit;
    Column{
        Text(QStringLiteral("Choose a new password"), TextStyles::Heading()),
        Text(QStringLiteral("Your organisation asks you to choose a new password before you go on."),
             TextStyles::BodyMuted().WithWrap()),
        Text(QStringLiteral("New password"), TextStyles::Label()),
        Field(Styles::Field(), QStringLiteral("At least 8 characters")).Password().Bind(password),
        Text(QStringLiteral("Confirm the new password"), TextStyles::Label()),
        Field(Styles::Field(), QStringLiteral("The same password again")).Password().Bind(confirm),
        Text(QStringLiteral("Saving\u2026"), TextStyles::Caption()).Bind(loading),
        Row{Spacer(), PushButton(QStringLiteral("SAVE"), ButtonStyles::Primary()).FixedWidth(140).Bind(submit)},
    }
        .Spacing(10)
        .Margins(28, 26, 28, 24)
        .Fill(card);
    loading->hide();
    for (InputField* field : {password.data(), confirm.data()})
        Engine::AddComponent<CustomOutline>(field)->CreateEdges(field);

    auto* popup = Engine::AddComponent<PopupForceResetPassword>(root);
    popup->_newPasswordInput = password;
    popup->_newPasswordConfirmInput = confirm;
    popup->_loadingIcon = loading;
    popup->SubmitButton = submit;
    popup->PopupParent = container;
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
