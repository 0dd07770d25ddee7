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
constexpr int kCardWidth = 440;

using namespace Builder;

Item ResetSection(LoginView& view)
{
    return Column{
        Divider().FixedHeight(1),
        Space(6),
        Text(QStringLiteral("Forgot your password?"), TextStyles::BodyStrong()),
        Text(QStringLiteral("We will e-mail you a link to choose a new one."), TextStyles::Small()),
        Row{Field(FieldStyles::Large(), QStringLiteral("name@example.com"))
                .Name("ResetPasswordEmail")
                .FixedHeight(42)
                .Stretch(1)
                .Bind(view.resetPasswordEmailInput),
            PushButton(QStringLiteral("Send link"), ButtonStyles::SecondaryLarge())
                .Name("ResetPasswordButton")
                .FixedHeight(42)
                .Bind(view.resetPasswordButton)}
            .Spacing(8),
    }
        .Spacing(8)
        .Margins(0)
        .Name("ResetPassword")
        .Bind(view.resetPassword);
}

Item SignInCard(LoginView& view, QPointer<Surface>& card)
{
    return Card(SurfaceStyles::Card(),
                {
                    Row{Picture().Svg(BrandMark::Svg()).KeepAspect().FixedSize(48, 48), Spacer(),
                        Stack{Card(SurfaceStyles::Pill(), {}).FixedSize(48, 20),
                              Text(QStringLiteral("BETA"), TextStyles::Badge())
                                  .TextAlign(Qt::AlignCenter)
                                  .FixedSize(48, 20)}
                            .Name("BetaBadge")
                            .Align(Qt::AlignTop)
                            .Bind(view.betaBadge)},
                    Space(10),
                    Text(QGuiApplication::applicationDisplayName(), TextStyles::Heading()),
                    Text(QStringLiteral("Sign in to continue your training."), TextStyles::BodyMuted()),
                    Space(18),
                    Text(QStringLiteral("User name"), TextStyles::Label()),
                    Field(FieldStyles::Large(), QStringLiteral("Your user name or e-mail"))
                        .Name("UserNameInput")
                        .Bind(view.userNameInput),
                    Space(8),
                    Text(QStringLiteral("Password"), TextStyles::Label()),
                    Field(FieldStyles::Large(), QStringLiteral("Your password"))
                        .Password()
                        .Name("PasswordInput")
                        .Bind(view.passwordInput),
                    Space(10),
                    Custom<Toggle>([](QWidget* parent) {
                        auto* remember = new Toggle(QStringLiteral("Remember me on this device"), parent);
                        remember->SetLook(Toggle::Look::Switch);
                        return remember;
                    })
                        .Name("RememberMeToggle")
                        .MinimumHeight(30)
                        .Bind(view.rememberMeToggle),
                    Space(8),
                    Text({}, TextStyles::Error()).Name("LoginErrorText").Visible(false).Bind(view.errorText),
                    Space(6),
                    Row{PushButton(QStringLiteral("Sign in"), ButtonStyles::PrimaryLarge())
                            .Name("LoginButton")
                            .Policy(QSizePolicy::Expanding, QSizePolicy::Fixed)
                            .Stretch(1)
                            .Bind(view.loginButton),
                        Custom<BusySpinner>([](QWidget* parent) { return new BusySpinner(parent, 26); })
                            .Visible(false)
                            .Bind(view.loadingIcon)}
                        .Spacing(12),
                    Space(18),
                    ResetSection(view),
                })
        .Name("LoginCard")
        .FixedWidth(kCardWidth)
        .Margins(36, 32, 36, 30)
        .Spacing(6)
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
             Column{}.Margins(0, 16, 0, 0).Name("MaintenanceBannerSlot").Bind(banner),
             Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); }).With([](QWidget* top) {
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
        .Margins(24, 0, 24, 16)
        .Spacing(0)
        .Fill(screen);

    LoginHooksPort::Get().BuildMaintenanceBanner(banner);
    banner->setVisible(banner->layout()->count() > 0);
    auto* version = new AppVersion();
    version->VersionText = footer;
    Engine::AttachComponent(footer, version);

    auto* manager = new LoginManager(std::move(view));
    Engine::AttachComponent(card, manager);
    ToastLayer::AddTo(screen);
    return manager;
}
