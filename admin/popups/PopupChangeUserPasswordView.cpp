/*
 * Builds the password popup's widgets, makes the password field read-only, gives the copy and
 * e-mail buttons an outline for their disabled state, and then adds the popup component that takes
 * over the view. The frame has only a closing button and no submit button, because generating,
 * copying and e-mailing are separate actions in the body. The component's constructor attaches
 * listeners to the three action buttons, so they must be bound by then.
 */
#include "admin/popups/PopupChangeUserPasswordView.h"

#include "admin/popups/PopupChangeUserPassword.h"
#include "ui/builder/Controls.h"
#include "ui/builder/Popup.h"

#include "engine/core/EngineObject.h"

PopupChangeUserPassword* PopupChangeUserPasswordView::Create(QWidget* overlay)
{
    using namespace Builder;
    PopupChangeUserPasswordView v;
    v.frame =
        Popup(QStringLiteral("Reset password"),
              {Text(QStringLiteral("Generate a one-time password to hand over, or have a new password sent by e-mail."),
                    TextStyles::BodyMuted())
                   .With([](::Label* label) { label->SetWordWrap(true); }),
               Column{Text(QStringLiteral("One-time password"), TextStyles::Label()),
                      Row{Field(Styles::Field(), QString()).Name("PasswordInput").Bind(v.PasswordInput).Stretch(1),
                          PushButton(QStringLiteral("COPY"), ButtonStyles::Secondary())
                              .Name("CopyOTPButton")
                              .Bind(v.CopyOTPButton)}
                          .Spacing(Space::S)}
                   .Spacing(Space::XS),
               Row{PushButton(QStringLiteral("GENERATE"), ButtonStyles::Primary())
                       .Name("GenerateOTPButton")
                       .Bind(v.GenerateOTPButton),
                   PushButton(QStringLiteral("SEND BY E-MAIL"), ButtonStyles::Secondary())
                       .Name("SendEmailPasswordButton")
                       .Bind(v.SendEmailPasswordButton),
                   Spacer()}
                   .Spacing(Space::S),
               Text(QStringLiteral("Please wait\u2026"), TextStyles::BodyMuted())
                   .Name("Loader")
                   .Visible(false)
                   .Bind(v.Loader)},
              {PushButton(QStringLiteral("CLOSE"), ButtonStyles::Secondary()).Name("CancelButton").Cancels()})
            .Name(QStringLiteral("PopupChangeUserPassword"))
            .Width(PopupWidth::M)
            .TitleStyle(TextStyles::PopupTitle())
            .ActionMinimumWidth(Sizes::ActionWidth)
            .Make(overlay);
    // The administrator can't type here; the field only shows what the service generated, set from
    // code.
    v.PasswordInput->SetReadOnly(true);
    // Each button is paired with the address of its outline field, so the loop can store the new
    // component in the view. These are the two buttons that the popup switches on and off one at a
    // time.
    for (auto [button, outline] : {std::pair{v.CopyOTPButton.data(), &v.CopyOutline},
                                   std::pair{v.SendEmailPasswordButton.data(), &v.EmailOutline}}) {
        // Only the disabled look: otherwise the button's own border shows.
        *outline = Engine::AddComponent<CustomOutline>(button);
        // A reference, so the assignments below change the outline's own colours; its disabled
        // colour is left as it was.
        ColorBlock& colors = (*outline)->TransitionColors;
        colors.normal = colors.highlighted = colors.pressed = colors.selected = Palette::Transparent();
        (*outline)->CreateEdges(button);
    }
    // Taken before the view is moved into the component, as the call needs both.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupChangeUserPassword>(root, std::move(v));
}
