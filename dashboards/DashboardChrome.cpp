#include "dashboards/DashboardChrome.h"

#include "dashboards/ProfileCard.h"
#include "dashboards/SignedInUser.h"
#include "dashboards/StatTile.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Palette.h"
#include "ui/toasts/ToastLayer.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int kContentWidth = 1040;

Label* MakeLabel(const QString& text, QWidget* parent, int px, QColor color, bool bold = false)
{
    return Label::Create(text, parent, px, color, bold);
}
}

DashboardChrome::DashboardChrome(Scene& scene, const QString& pageTitle)
{
    QWidget* view = scene.View();
    view->setObjectName("DashboardView");
    view->setAttribute(Qt::WA_StyledBackground, true);
    view->setStyleSheet(QString("#DashboardView { background: %1; }").arg(Palette::Background().name()));
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* bar = new QWidget(view);
    bar->setObjectName("DashboardTopBar");
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(QString("#DashboardTopBar { background: %1; border-bottom: 1px solid %2; }")
                           .arg(Palette::Surface().name(), Palette::Border().name()));
    bar->setFixedHeight(68);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(28, 0, 28, 0);
    barLayout->setSpacing(14);
    auto* mark = new Image(bar);
    mark->SetGradient(QColor(0x3B, 0x7B, 0xF2), QColor(0x6A, 0x4C, 0xE0), 45);
    mark->SetCornerRadius(9);
    mark->setFixedSize(34, 34);
    barLayout->addWidget(mark);
    barLayout->addWidget(MakeLabel(QGuiApplication::applicationDisplayName(), bar, 17, Palette::Text(), true));
    auto* divider = new Image(bar);
    divider->SetColor(Palette::Border());
    divider->setFixedSize(1, 24);
    barLayout->addWidget(divider);
    barLayout->addWidget(MakeLabel(pageTitle, bar, 15, Palette::TextMuted()));
    barLayout->addStretch();
    _actions = new QHBoxLayout();
    _actions->setSpacing(10);
    _actions->setAlignment(Qt::AlignVCenter);
    barLayout->addLayout(_actions);

    auto* avatar = new Image(bar);
    avatar->SetColor(Palette::AccentSoft());
    avatar->SetCornerRadius(18);
    avatar->setFixedSize(36, 36);
    _initials = MakeLabel({}, avatar, 14, Palette::Accent(), true);
    _initials->SetAlignment(Qt::AlignCenter);
    _initials->setGeometry(0, 0, 36, 36);
    barLayout->addSpacing(8);
    barLayout->addWidget(avatar);
    auto* chip = new QVBoxLayout();
    chip->setSpacing(0);
    _chipName = MakeLabel({}, bar, 14, Palette::Text(), true);
    _chipRole = MakeLabel({}, bar, 12, Palette::TextMuted());
    chip->addWidget(_chipName);
    chip->addWidget(_chipRole);
    barLayout->addLayout(chip);
    barLayout->addSpacing(8);
    _signOut = new Button(QStringLiteral("Sign out"), bar);
    _signOut->setObjectName("SignOutButton");
    _signOut->SetStyle(ButtonStyles::Secondary());
    barLayout->addWidget(_signOut, 0, Qt::AlignVCenter);
    outer->addWidget(bar);

    auto* body = new QWidget(view);
    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(28, 32, 28, 28);
    bodyLayout->addStretch(1);
    _content = new QWidget(body);
    _content->setObjectName("DashboardContent");
    _content->setMaximumWidth(kContentWidth);
    _content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    _contentLayout = new QVBoxLayout(_content);
    _contentLayout->setContentsMargins(0, 0, 0, 0);
    _contentLayout->setSpacing(20);
    bodyLayout->addWidget(_content, 100);
    bodyLayout->addStretch(1);
    outer->addWidget(body, 1);

    ToastLayer::AddTo(view);
}

void DashboardChrome::ShowUser(const SignedInUser& user)
{
    if (_initials) _initials->SetText(user.initials);
    if (_chipName) _chipName->SetText(user.name);
    if (_chipRole) _chipRole->SetText(user.roleTitle + (user.organisation.isEmpty() ? QString() : " \u00B7 " + user.organisation));
}

ProfileCard* DashboardChrome::AddProfileCard()
{
    auto* card = new ProfileCard(_content);
    _contentLayout->addWidget(card);
    return card;
}

std::vector<StatTile*> DashboardChrome::AddTileRow(const QStringList& titles)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(16);
    std::vector<StatTile*> tiles;
    for (const QString& title : titles) {
        tiles.push_back(new StatTile(title, _content));
        row->addWidget(tiles.back(), 1);
    }
    _contentLayout->addLayout(row);
    return tiles;
}
