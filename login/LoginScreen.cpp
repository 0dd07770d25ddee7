/*
 * Assembles the sign-in page as one nested builder expression and hands its controls to the
 * LoginManager that runs them. ResetSection and SignInCard describe parts of the tree and bind its
 * controls to LoginView fields; Build sets the card between two stretching gaps, with the banner
 * slot above and the version line below. The bound pointers are usable once Fill has returned, so
 * the banner hook, the version component and the manager come after it.
 */
#include "login/LoginScreen.h"

#include "core/AppVersion.h"
#include "login/BusySpinner.h"
#include "login/LoginHooks.h"
#include "login/LoginManager.h"
#include "login/LoginView.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/widgets/Toggle.h"
#include "ui/builder/Builder.h"
#include "ui/theme/BrandMark.h"
#include "ui/theme/FormStyles.h"
#include "ui/toasts/ToastLayer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>

namespace {
using namespace Builder;

// view.resetPassword is bound to the whole column, so hiding that one widget takes the divider,
// the texts, the field and the button away together.
Item ResetSection(LoginView& view)
{
    return Column{
        Divider().FixedHeight(Sizes::Rule),
        Space(Space::XS_S),
        Text(QStringLiteral("Forgot your password?"), TextStyles::BodyStrong()),
        Text(QStringLiteral("We will e-mail you a link to choose a new one."), TextStyles::Small()),
        Row{Field(FieldStyles::Large(), QStringLiteral("name@example.com"))
                .Name("ResetPasswordEmail")
                .FixedHeight(Sizes::FieldHeightLarge)
                .Stretch(1)
                .Bind(view.resetPasswordEmailInput),
            PushButton(QStringLiteral("Send link"), ButtonStyles::SecondaryLarge())
                .Name("ResetPasswordButton")
                .FixedHeight(Sizes::FieldHeightLarge)
                .Bind(view.resetPasswordButton)}
            .Spacing(Space::S),
    }
        .Spacing(Space::S)
        .Margins(0)
        .Name("ResetPassword")
        .Bind(view.resetPassword);
}

// The card comes back through its own reference, not in the view, because Build attaches the
// LoginManager to it. Both arguments are targets of Bind and must stay alive until Fill has run.
Item SignInCard(LoginView& view, QPointer<Surface>& card)
{
    // The error text and the spinner start invisible, and Qt layouts give a hidden widget no room:
    // the sign-in button spans its row until the spinner is shown beside it. The badge text has
    // the same size as its pill, whose margins are zero, so the centred text sits in the middle of
    // the pill.
    return Card(SurfaceStyles::Card(),
                {
                    Row{Picture().Svg(BrandMark::Svg()).KeepAspect().FixedSize(IconSize::Brand, IconSize::Brand), Spacer(),
                        Card(SurfaceStyles::Pill(),
                             {Text(QStringLiteral("BETA"), TextStyles::Badge())
                                  .TextAlign(Qt::AlignCenter)
                                  .FixedSize(Sizes::BadgeWidth, Sizes::BadgeHeight)})
                            .Margins(0)
                            .Spacing(0)
                            .FixedSize(Sizes::BadgeWidth, Sizes::BadgeHeight)
                            .Name("BetaBadge")
                            .Align(Qt::AlignTop)
                            .Bind(view.betaBadge)},
                    Space(Space::S_M),
                    Text(QGuiApplication::applicationDisplayName(), TextStyles::Heading()),
                    Text(QStringLiteral("Sign in to continue your training."), TextStyles::BodyMuted()),
                    Space(Space::Section),
                    Text(QStringLiteral("User name"), TextStyles::Label()),
                    Field(FieldStyles::Large(), QStringLiteral("Your user name or e-mail"))
                        .Name("UserNameInput")
                        .Bind(view.userNameInput),
                    Space(Space::S),
                    Text(QStringLiteral("Password"), TextStyles::Label()),
                    Field(FieldStyles::Large(), QStringLiteral("Your password"))
                        .Password()
                        .Name("PasswordInput")
                        .Bind(view.passwordInput),
                    Space(Space::S_M),
                    Switch(QStringLiteral("Remember me on this device"))
                        .Name("RememberMeToggle")
                        .MinimumHeight(Sizes::ToggleHeight)
                        .Bind(view.rememberMeToggle),
                    Space(Space::S),
                    Text({}, TextStyles::Error()).Name("LoginErrorText").Visible(false).Bind(view.errorText),
                    Space(Space::XS_S),
                    Row{PushButton(QStringLiteral("Sign in"), ButtonStyles::PrimaryLarge())
                            .Name("LoginButton")
                            .Policy(QSizePolicy::Expanding, QSizePolicy::Fixed)
                            .Stretch(1)
                            .Bind(view.loginButton),
                        Custom<BusySpinner>([](QWidget* parent) { return new BusySpinner(parent, 26); })
                            .Visible(false)
                            .Bind(view.loadingIcon)}
                        .Spacing(Space::M),
                    Space(Space::Section),
                    ResetSection(view),
                })
        .Name("LoginCard")
        .FixedWidth(Sizes::SignInCardWidth)
        .Margins(Insets::SignInCard)
        .Spacing(Space::XS_S)
        .Constraint(QLayout::SetMinimumSize)  // the card never squeezes its fields
        .Align(Qt::AlignHCenter)
        .Bind(card);
}
}

LoginManager* LoginScreen::Build(Scene& scene)
{
    QWidget* screen = scene.View();
    screen->setObjectName("LoginView");
    LoginView view;
    view.screen = screen;
    QPointer<QWidget> banner;
    QPointer<Surface> card;
    QPointer<Label> footer;
    Card(SurfaceStyles::Backdrop(),
         {
             Column{}.Margins(Insets::Above(Space::L)).Name("MaintenanceBannerSlot").Bind(banner),
             Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); }).With([](QWidget* top) {
                 // Qt layouts share spare height by stretch factor. The 10 favours this gap over
                 // FormPadding below the card, which expands too but is given no factor here.
                 QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
                 policy.setVerticalStretch(10);
                 top->setSizePolicy(policy);
             }),
             SignInCard(view, card),
             Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); })
                 .Name("FormPadding")
                 .Policy(QSizePolicy::Preferred, QSizePolicy::Expanding)
                 .Bind(view.FormPadding),
             Text(QStringLiteral("Version ") + QCoreApplication::applicationVersion(), TextStyles::Caption())
                 .TextAlign(Qt::AlignCenter)
                 .Bind(footer),
         })
        .Name("LoginRoot")
        .Margins(Insets::SignInPage)
        .Spacing(0)
        .Fill(screen);

    LoginHooksPort::Get().BuildMaintenanceBanner(banner);
    // An empty slot would still take up its top margin, so it is hidden when the hook added
    // nothing to its layout. The count is taken once, here: a box whose cards are still hidden
    // counts as content and can show them later, but a widget added after this line stays out of
    // sight until the slot is shown.
    banner->setVisible(banner->layout()->count() > 0);
    auto* version = new AppVersion();
    version->VersionText = footer;
    Engine::AttachComponent(footer, version);

    // The view is moved away here and must not be read below; card is a separate pointer and still
    // serves the attach.
    auto* manager = new LoginManager(std::move(view));
    Engine::AttachComponent(card, manager);
    ToastLayer::AddTo(screen);
    return manager;
}
