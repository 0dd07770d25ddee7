#include "login/LoginScreen.h"

#include "core/AppVersion.h"
#include "login/BusySpinner.h"
#include "login/LoginHooks.h"
#include "login/LoginManager.h"
#include "login/RememberedNamesList.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Palette.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "ui/toasts/ToastLayer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int kCardWidth = 440;

const char* kLogoSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#3B7BF2"/><stop offset="1" stop-color="#6A4CE0"/></linearGradient></defs>
<rect x="2" y="2" width="60" height="60" rx="16" fill="url(#g)"/>
<path d="M18 24 L32 16 L46 24 L46 40 L32 48 L18 40 Z" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="2"/>
<path d="M18 24 L32 32 L46 24 M32 32 L32 48" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2"/>
<circle cx="26" cy="30" r="4.5" fill="#ffffff"/><circle cx="38" cy="36" r="4.5" fill="#FFD166"/>
<circle cx="33" cy="24" r="3.5" fill="#ffffff" fill-opacity="0.8"/></svg>)svg";

Label* MakeLabel(const QString& text, QWidget* parent, int px, QColor color, bool bold = false)
{
    return Label::Create(text, parent, px, color, bold);
}

FieldStyle LoginFieldStyle()
{
    FieldStyle s = Styles::Field();
    s.height = 42;
    s.radius = 8;
    s.fontPixelSize = 15;
    return s;
}

InputField* MakeField(QWidget* parent, const QString& name, const QString& placeholder)
{
    auto* field = new InputField(parent);
    field->setObjectName(name);
    field->SetStyle(LoginFieldStyle());
    field->SetPlaceholder(placeholder);
    field->setMinimumHeight(42);
    return field;
}

QWidget* MakeBetaBadge(QWidget* parent)
{
    auto* badge = new QWidget(parent);
    badge->setObjectName("BetaBadge");
    auto* layout = new QHBoxLayout(badge);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pill = new Image(badge);
    pill->SetColor(Palette::AccentSoft());
    pill->SetCornerRadius(10);
    pill->setFixedSize(48, 20);
    auto* text = MakeLabel(QStringLiteral("BETA"), pill, 11, Palette::Accent(), true);
    text->SetAlignment(Qt::AlignCenter);
    text->setGeometry(0, 0, 48, 20);
    layout->addWidget(pill);
    return badge;
}

QWidget* MakeResetSection(QWidget* parent, LoginManager* manager)
{
    auto* section = new QWidget(parent);
    section->setObjectName("ResetPassword");
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* rule = new Image(section);
    rule->SetColor(Palette::Border());
    rule->setFixedHeight(1);
    layout->addWidget(rule);
    layout->addSpacing(6);
    layout->addWidget(MakeLabel(QStringLiteral("Forgot your password?"), section, 14, Palette::Text(), true));
    layout->addWidget(MakeLabel(QStringLiteral("We will e-mail you a link to choose a new one."), section, 13,
                                Palette::TextMuted()));
    auto* row = new QHBoxLayout();
    row->setSpacing(8);
    manager->resetPasswordEmailInput = MakeField(section, "ResetPasswordEmail", QStringLiteral("name@example.com"));
    manager->resetPasswordEmailInput->setFixedHeight(42);
    row->addWidget(manager->resetPasswordEmailInput, 1);
    auto* send = new Button(QStringLiteral("Send link"), section);
    send->setObjectName("ResetPasswordButton");
    ButtonStyle style = ButtonStyles::Secondary();
    style.height = 42;
    send->SetStyle(style);
    send->setFixedHeight(42);
    manager->resetPasswordButton = send;
    row->addWidget(send);
    layout->addLayout(row);
    return section;
}

QWidget* MakeCard(QWidget* parent, LoginManager* manager)
{
    auto* card = new QWidget(parent);
    card->setObjectName("LoginCard");
    card->setFixedWidth(kCardWidth);
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(QString("#LoginCard { background: %1; border: 1px solid %2; border-radius: 16px; }")
                            .arg(Palette::Surface().name(), Palette::Border().name()));
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(40);
    shadow->setOffset(0, 12);
    shadow->setColor(QColor(20, 30, 60, 38));
    card->setGraphicsEffect(shadow);

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(36, 32, 36, 30);
    layout->setSpacing(6);
    layout->setSizeConstraint(QLayout::SetMinimumSize);  // the card never squeezes its fields

    auto* head = new QHBoxLayout();
    auto* logo = new Image(card);
    logo->SetSvgData(QByteArray(kLogoSvg));
    logo->SetPreserveAspect(true);
    logo->setFixedSize(48, 48);
    head->addWidget(logo);
    head->addStretch();
    manager->betaBadge = MakeBetaBadge(card);
    head->addWidget(manager->betaBadge, 0, Qt::AlignTop);
    layout->addLayout(head);
    layout->addSpacing(10);

    const QString product = QGuiApplication::applicationDisplayName();
    layout->addWidget(MakeLabel(product, card, 26, Palette::Text(), true));
    layout->addWidget(MakeLabel(QStringLiteral("Sign in to continue your training."), card, 14, Palette::TextMuted()));
    layout->addSpacing(18);

    layout->addWidget(MakeLabel(QStringLiteral("User name"), card, 13, Palette::Text(), true));
    manager->userNameInput = MakeField(card, "UserNameInput", QStringLiteral("Your user name or e-mail"));
    layout->addWidget(manager->userNameInput);
    layout->addSpacing(8);
    layout->addWidget(MakeLabel(QStringLiteral("Password"), card, 13, Palette::Text(), true));
    manager->passwordInput = MakeField(card, "PasswordInput", QStringLiteral("Your password"));
    manager->passwordInput->SetContentType(InputField::ContentType::Password);
    layout->addWidget(manager->passwordInput);
    layout->addSpacing(10);

    auto* remember = new Toggle(QStringLiteral("Remember me on this device"), card);
    remember->setObjectName("RememberMeToggle");
    remember->SetLook(Toggle::Look::Switch);
    remember->setMinimumHeight(30);
    manager->rememberMeToggle = remember;
    layout->addWidget(remember);
    layout->addSpacing(8);

    auto* error = MakeLabel({}, card, 13, Palette::Danger(), true);
    error->setObjectName("LoginErrorText");
    error->SetWordWrap(true);
    error->setVisible(false);
    manager->errorText = error;
    layout->addWidget(error);
    layout->addSpacing(6);

    auto* signIn = new QHBoxLayout();
    signIn->setSpacing(12);
    auto* button = new Button(QStringLiteral("Sign in"), card);
    button->setObjectName("LoginButton");
    ButtonStyle style = ButtonStyles::Primary();
    style.height = 46;
    style.fontPixelSize = 15;
    button->SetStyle(style);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    manager->loginButton = button;
    signIn->addWidget(button, 1);
    auto* spinner = new BusySpinner(card, 26);
    spinner->setVisible(false);
    manager->loadingIcon = spinner;
    signIn->addWidget(spinner);
    layout->addLayout(signIn);
    layout->addSpacing(18);

    manager->resetPassword = MakeResetSection(card, manager);
    layout->addWidget(manager->resetPassword);
    return card;
}
}

LoginManager* LoginScreen::Build(Scene& scene)
{
    QWidget* view = scene.View();
    view->setObjectName("LoginView");
    view->setAttribute(Qt::WA_StyledBackground, true);
    view->setStyleSheet("#LoginView { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                        "stop:0 #EEF3FD, stop:0.55 #F5F6F8, stop:1 #EFEAFB); }");

    auto* root = new QWidget(view);
    root->setObjectName("LoginRoot");
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(root);

    auto* manager = new LoginManager();
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 0, 24, 16);
    layout->setSpacing(0);

    auto* banner = new QWidget(root);
    banner->setObjectName("MaintenanceBannerSlot");
    auto* bannerLayout = new QVBoxLayout(banner);
    bannerLayout->setContentsMargins(0, 16, 0, 0);
    LoginHooksPort::Get().BuildMaintenanceBanner(banner);
    banner->setVisible(bannerLayout->count() > 0);
    layout->addWidget(banner);

    auto* top = new QWidget(root);
    top->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    QSizePolicy topPolicy = top->sizePolicy();
    topPolicy.setVerticalStretch(10);
    top->setSizePolicy(topPolicy);
    layout->addWidget(top);

    QWidget* card = MakeCard(root, manager);
    layout->addWidget(card, 0, Qt::AlignHCenter);

    auto* padding = new QWidget(root);
    padding->setObjectName("FormPadding");
    padding->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    manager->FormPadding = padding;
    layout->addWidget(padding);

    auto* footer = MakeLabel(QStringLiteral("Version ") + QCoreApplication::applicationVersion(), root, 12,
                             Palette::TextMuted());
    footer->SetAlignment(Qt::AlignCenter);
    layout->addWidget(footer);
    auto* version = new AppVersion();
    version->VersionText = footer;
    Engine::AttachComponent(footer, version);

    manager->autocompleteDropdown = std::make_shared<RememberedNamesList>(view, manager->userNameInput);
    Engine::AttachComponent(card, manager);
    ToastLayer::AddTo(view);
    return manager;
}
