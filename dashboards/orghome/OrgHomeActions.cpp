// What the organisation home does besides drawing: its news cards, its tours (the welcome,
// the leaderboard opt-in, the referral program, new features), the demo session and the
// pending join requests.
#include "core/net/APIUtils.h"
#include "core/tours/TourTriggers.h"
#include "dashboards/DashboardStore.h"
#include "dashboards/OrganizationPages.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "ui/toasts/NotificationsManager.h"

namespace {
const QString kOops = QStringLiteral("Oops, something went wrong. Please try again later.");
}

void PopulateOrganizationDashboard::ShowNewsArticles()
{
    // The cards show together, once every one is complete.
    view.newsGroup->SetAlpha(0);
    _loadedNews = 0;
    StartTask(FetchNews());
}

Task PopulateOrganizationDashboard::FetchNews()
{
    const ApiResult<NewsArticleData> reply = co_await APIUtils::Get<NewsArticleData>(QStringLiteral("admin/GetNewsArticles"));
    if (reply.IsDropped()) co_return;
    // A failed list has had its toast: its loader goes rather than spinning for the visit.
    const std::vector<NewsArticleInfo> articles =
        reply && reply.Value().IsSuccess() && reply.Value().Data ? reply.Value().Data->Articles : std::vector<NewsArticleInfo>{};
    if (articles.empty()) {
        view.newsLoader->setVisible(false);
        view.newsSection->setVisible(reply && reply.Value().IsSuccess());
        co_return;
    }
    const int total = int(articles.size());
    const auto ready = WhileAlive(this, [this, total] {
        if (++_loadedNews < total) return;
        view.newsGroup->SetAlpha(1);
        view.newsLoader->setVisible(false);
    });
    _newsRows.Fill(articles, [this](NewsArticleView& card, const NewsArticleInfo&, int i) {
        if (int(newsCards.size()) <= i) newsCards.push_back(Engine::AddComponent<NewsArticle>(card._articleButton->parentWidget(), card));
    });
    for (std::size_t i = 0; i < articles.size(); ++i)
        if (NewsArticle* news = newsCards[i]) StartTask(news->Init(articles[i], ready));
}

void PopulateOrganizationDashboard::FireTours(bool isOwner)
{
    TourTriggers& tours = TourTriggersPort::Get();
    EventSequence welcome(SequenceTrigger::LoadAdmin);
    welcome.OnClose = WhileAlive(this, [this](bool) { LeaderboardStep(); });
    tours.TriggerEvent(std::move(welcome));
    const std::optional<OrgInfoData> org = DashboardStorePort::Get().OrganizationInfo();
    if (!isOwner || !org || !org->OrgDetails || org->OrgDetails->ReferralId.trimmed().isEmpty()) return;
    EventSequence referral(SequenceTrigger::HowTo);
    referral.Parameters = Json{{"name", "referral program"}};
    referral.PrimaryButton = [](EventSequence::Action, EventSequence::Action close) {
        if (close) close();
        DashboardStorePort::Get().SignOnReferralPortal();
    };
    referral.SecondaryButton = WhileAlive(this, [this](EventSequence::Action, EventSequence::Action close) {
        if (close) close();
        OpenPage(OrgDashboardPage::Organization);
        OrganizationPagesPort::Get().SelectOrgTable(OrgDashboardOrgSectionPage::Enduser, {}, SelectOrgTableOptions{});
    });
    tours.TriggerEvent(std::move(referral));
}

void PopulateOrganizationDashboard::LeaderboardStep()
{
    DashboardStore& store = DashboardStorePort::Get();
    const std::optional<OrgInfoData> org = store.OrganizationInfo();
    if (org && org->OrgDetails && org->OrgDetails->IsOptInLeaderboard) {
        store.MarkSequenceSeen(QStringLiteral("leaderboard_admin"));
        ShowNewFeaturesOnboarding();
        return;
    }
    EventSequence unlock(SequenceTrigger::UnlockFeature);
    unlock.Parameters = Json{{"name", "leaderboard admin"}};
    unlock.PrimaryButton = WhileAlive(this, [this](EventSequence::Action next, EventSequence::Action) {
        StartTask(SaveOptIn(true, std::move(next)));
    });
    unlock.SecondaryButton = WhileAlive(this, [this](EventSequence::Action next, EventSequence::Action) {
        StartTask(SaveOptIn(false, std::move(next)));
    });
    unlock.OnClose = WhileAlive(this, [this](bool) { ShowNewFeaturesOnboarding(); });
    TourTriggersPort::Get().TriggerEvent(std::move(unlock));
}

// The tour moves on once the choice is saved; a failed save says so and leaves the step for
// another try.
Task PopulateOrganizationDashboard::SaveOptIn(bool value, EventSequence::Action next)
{
    const std::optional<bool> saved = co_await DashboardStorePort::Get().SaveOptInLeaderboard(value);
    if (!saved) co_return;  // dropped: signed out meanwhile
    if (!*saved) {
        NotificationsManager::ShowNotification(NotificationType::ERROR, kOops, 8);
        co_return;
    }
    if (next) next();
}

void PopulateOrganizationDashboard::ShowNewFeaturesOnboarding()
{
    DashboardStore& store = DashboardStorePort::Get();
    const std::optional<AuthData> auth = store.UserAuthData();
    if (!store.IsShowNewFeatures() || !auth || auth->last_login.trimmed().isEmpty()) return;
    EventSequence news(SequenceTrigger::NewFeature);
    news.Parameters = Json{{"userType", store.IsSuperAdmin() ? "suadmin" : "trainer"},
                           {"dateCompareLess", auth->last_login.toStdString()}};
    news.IsBypassCount = true;
    news.OnClose = [](bool) { DashboardStorePort::Get().ClearShowNewFeatures(); };
    TourTriggersPort::Get().TriggerEvent(std::move(news));
}

void PopulateOrganizationDashboard::StartDemoSession()
{
    view.demoButton->SetInteractable(false);
    view.demoError->setVisible(false);
    // A failed tip gives the button back with the reason (its toast has shown too).
    DashboardStorePort::Get().StartWarmUp(WhileAlive(this, [this] {
        view.demoButton->SetInteractable(true);
        view.demoError->SetText(QStringLiteral("The demo could not start. Please try again."));
        view.demoError->setVisible(true);
    }));
}

void PopulateOrganizationDashboard::LoadB2B2CRequests() { StartTask(FetchJoinRequests()); }

Task PopulateOrganizationDashboard::FetchJoinRequests()
{
    const ApiResult<B2B2CRequestData> reply =
        co_await APIUtils::Get<B2B2CRequestData>(QStringLiteral("admin/GetOrgUserTransfers"));
    if (!reply || !reply.Value().IsSuccess()) co_return;
    OrganizationPagesPort::Get().SetJoinRequests(reply.Value().Data ? reply.Value().Data->Users : std::vector<B2B2CRequestUser>{});
}
