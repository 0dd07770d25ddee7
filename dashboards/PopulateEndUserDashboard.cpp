#include "dashboards/PopulateEndUserDashboard.h"

#include "core/SceneNames.h"
#include "core/session/LogoutHelper.h"
#include "core/session/SwitchDashboard.h"
#include "core/session/TrainingLaunch.h"
#include "dashboards/DashboardChrome.h"
#include "dashboards/DashboardTargets.h"
#include "dashboards/DashboardSection.h"
#include "dashboards/DashboardStore.h"
#include "dashboards/ProfileCard.h"
#include "dashboards/SignedInUser.h"
#include "dashboards/StatTile.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/widgets/Button.h"
#include "ui/builder/Builder.h"

#include <QDateTime>

#include <algorithm>

namespace {
constexpr int kRecentSessions = 5;

const QString kUnknown = QStringLiteral("\u2014");  // a figure whose read failed or did not parse

QString Score(float value) { return value > 0 ? QString::number(value, 'f', 2) : kUnknown; }

QString ShownDate(const QString& serviceDate)
{
    QDateTime at = QDateTime::fromString(serviceDate.left(19), Qt::ISODate);
    return at.isValid() ? at.toString(QStringLiteral("MM/dd/yyyy")) : serviceDate.left(10);
}

QString Waiting(int seconds)
{
    if (seconds <= 0) return QStringLiteral("Ready now");
    if (seconds < 3600) return QString("In %1 min").arg((seconds + 59) / 60);
    return QString("In %1 h").arg((seconds + 1799) / 3600);
}
}

PopulateEndUserDashboard::PopulateEndUserDashboard(EndUserDashboardView built, std::unique_ptr<DashboardChrome> frame)
    : view(std::move(built)),
      chrome(std::move(frame))
{}

PopulateEndUserDashboard* PopulateEndUserDashboard::Build(Scene& scene)
{
    using namespace Builder;
    EndUserDashboardView view;
    auto chrome = std::make_unique<DashboardChrome>(
        scene, QStringLiteral("My training"),
        std::vector<Item>{PushButton(QStringLiteral("Home"), ButtonStyles::Ghost())
                              .Name("DashboardHomeButton")
                              .Visible(false)
                              .Bind(view.homeButton),
                          PushButton(QStringLiteral("Open training"), ButtonStyles::Ghost())
                              .Name("OpenTrainingButton")
                              .Bind(view.openTrainingButton),
                          PushButton(QStringLiteral("Back to organisation"), ButtonStyles::Ghost())
                              .Name("BackToOrganisationButton")
                              .Visible(false)
                              .Bind(view.backToOrganisationButton)},
        // The home scrolls once its cards are taller than the window.
        std::vector<Item>{Scroll{
            DashboardChrome::ProfileCardItem(view.profile),
            DashboardChrome::TileRow({QStringLiteral("Sessions completed"), QStringLiteral("Best score"),
                                      QStringLiteral("Latest score"), QStringLiteral("Next session")},
                                     {&view.sessionsTile, &view.bestTile, &view.latestTile, &view.nextTile}),
            Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); })
                .Name("ProgressCardHost")
                .Bind(view.progressHost),
            Custom<DashboardSection>([](QWidget* parent) {
                return new DashboardSection(QStringLiteral("Recent sessions"), parent);
            }).Bind(view.recentSessions),
            Spacer(1),
        }.Spacing(Space::L_XL).Margins(0).Stretch(1).Bind(view.homePage),
        Column{}.Spacing(0).Margins(0).Stretch(1).Visible(false).Name("DashboardPageHost").Bind(view.pageHost)});
    // Until the session screens exist, the next-session tile starts the exercise directly.
    view.nextTile->layout()->addWidget(PushButton(QStringLiteral("Start session"), ButtonStyles::Primary())
                                           .Name("StartSessionButton")
                                           .Bind(view.startSessionButton)
                                           .Make(view.nextTile));
    view.nextTile->layout()->addWidget(PushButton(QStringLiteral("Anaglyph settings"), ButtonStyles::Ghost())
                                           .Name("AnaglyphSettingsButton")
                                           .Bind(view.anaglyphSettingsButton)
                                           .Make(view.nextTile));
    view.signOutButton = chrome->SignOutButton();
    view.popupLayer = scene.View();
    if (!EndUserPagesPort::Get().BuildPage(EndUserPage::Progress, view.progressHost, view.popupLayer))
        view.progressHost->setVisible(false);
    QWidget* content = chrome->Content();
    auto* page = new PopulateEndUserDashboard(std::move(view), std::move(chrome));
    page->view.signOutButton->onClick.AddListener([] { LogoutHelper::Logout(); });
    page->view.startSessionButton->onClick.AddListener([] { StartSession(); });
    page->view.anaglyphSettingsButton->onClick.AddListener([] { LoadAnaglyphSettingsScene(); });
    page->view.openTrainingButton->onClick.AddListener(page, [page] { page->OpenPage(EndUserPage::OpenTraining); });
    page->view.homeButton->onClick.AddListener(page, [page] { page->ShowHome(); });

    Engine::AttachComponent(content, page);
    page->switcher = Engine::AddComponent<SwitchDashboard>(content);
    page->switcher->BackButton = page->view.backToOrganisationButton;
    page->view.backToOrganisationButton->onClick.AddListener(page, [page] {
        if (page->switcher) page->switcher->SwitchToOrgDashboard(true);
    });
    DashboardTargets::PlaceTrainee(page->view);
    return page;
}

// The ways out of the training scene come back here.
void PopulateEndUserDashboard::Start()
{
    DashboardStorePort::Get().SetReturnPage(DashboardPage::Enduser);
    Refresh();
}

void PopulateEndUserDashboard::StartSession()
{
    DashboardStore& store = DashboardStorePort::Get();
    const std::optional<UserInfo> profile = store.Profile();
    const std::optional<CurrentSessionInfo> next = store.NextSession();
    const int position = next && next->CurrentProgramInfo ? next->CurrentProgramInfo->iCurrentVXP : 0;
    store.EnterTraining(TrainingLaunch::ModeForStart(profile ? profile->AnaglyphPreset : QString(),
                                                     !store.Sessions().empty(), position));
    SceneManager::Get().LoadScene(SceneNames::Training);
}

void PopulateEndUserDashboard::LoadAnaglyphSettingsScene()
{
    DashboardStorePort::Get().EnterTraining(TrainingSceneType::AnaglyphSettings);
    SceneManager::Get().LoadScene(SceneNames::Training);
}

void PopulateEndUserDashboard::OpenPage(EndUserPage page)
{
    ShowHome();
    auto* host = new QWidget(view.pageHost);
    host->setObjectName(QStringLiteral("DashboardPage"));
    view.pageHost->layout()->addWidget(host);
    if (!EndUserPagesPort::Get().BuildPage(page, host, view.popupLayer)) {
        qWarning("No feature builds this trainee dashboard page yet");
        Engine::Destroy(host);
        return;
    }
    openPage = host;
    view.homePage->setVisible(false);
    view.pageHost->setVisible(true);
    view.homeButton->setVisible(true);
    view.openTrainingButton->setVisible(false);
}

void PopulateEndUserDashboard::ShowHome()
{
    if (openPage) {
        Engine::SetActive(openPage, false);
        Engine::Destroy(openPage);
    }
    view.pageHost->setVisible(false);
    view.homePage->setVisible(true);
    view.homeButton->setVisible(false);
    view.openTrainingButton->setVisible(true);
}

void PopulateEndUserDashboard::Refresh()
{
    const SignedInUser user = SignedInUser::From(DashboardStorePort::Get());
    chrome->ShowUser(user);
    view.profile->Show(user,
                  user.impersonating ? QStringLiteral("Viewing the training of") : QStringLiteral("Welcome back"));
    const bool administrator = user.role == QLatin1String("ORG_ADMIN") || user.role == QLatin1String("ORG_SUADMIN");
    DashboardStore& store = DashboardStorePort::Get();
    view.backToOrganisationButton->setVisible(administrator || store.HasAdministratorAside());
    if (!store.Api()) return;

    // A cache that is still empty after the fetch is a read that failed or did not parse (its
    // toast has shown): its figures stay unknown rather than read as "none".
    const bool sessionsKnown = store.SessionsRead();
    std::vector<SessionData> sessions = store.Sessions();
    std::sort(sessions.begin(), sessions.end(),
              [](const SessionData& a, const SessionData& b) { return a.SessionNumber > b.SessionNumber; });

    const std::optional<UserStats> stats = store.Stats();
    if (stats || sessionsKnown) {
        const int completed = stats ? stats->iSessionsCompleted : int(sessions.size());
        view.sessionsTile->SetValue(QString::number(completed), completed == 1 ? "session" : "sessions");
    } else {
        view.sessionsTile->SetValue(kUnknown);
    }
    view.bestTile->SetValue(Score(stats ? stats->fBestScore : 0), stats ? ShownDate(stats->dBestScoreDate) : QString());
    const float latest =
        stats && stats->fLatestScore > 0 ? stats->fLatestScore : (sessions.empty() ? 0 : sessions.front().fScore);
    const float improvement = stats ? stats->fUserImprovement : 0;
    view.latestTile->SetValue(Score(latest),
                         improvement != 0 ? QString("%1% since the start").arg(improvement, 0, 'f', 0) : QString());

    const std::optional<CurrentSessionInfo> next = store.NextSession();
    if (!store.NextSessionRead()) {
        view.nextTile->SetValue(kUnknown);
    } else if (!next) {
        view.nextTile->SetValue(kUnknown, QStringLiteral("No program assigned"));
    } else {
        QString title;
        if (!next->CurrentSessionGroup.empty() && next->CurrentSessionGroup.front().aVXe &&
            !next->CurrentSessionGroup.front().aVXe->empty())
            title = next->CurrentSessionGroup.front().aVXe->front().sTitle;
        view.nextTile->SetValue(Waiting(next->TimeUntilNextSession), title);
    }

    std::vector<DashboardSection::Row> rows;
    for (const SessionData& s : sessions) {
        if (int(rows.size()) == kRecentSessions) break;
        rows.push_back({QString("Session %1 \u00B7 %2")
                            .arg(s.SessionNumber)
                            .arg(s.sVXeTitle.isEmpty() ? s.VXeTemplate : s.sVXeTitle),
                        ShownDate(s.dDateRun) + QString(" \u00B7 %1 targets").arg(s.iTargets), Score(s.fScore)});
    }
    view.recentSessions->SetRows(rows, sessionsKnown ? QStringLiteral("No sessions yet. Your first session is waiting.")
                                                : QStringLiteral("Your sessions could not be loaded."));
}
