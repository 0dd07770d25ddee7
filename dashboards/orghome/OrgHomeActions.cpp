// What the organisation home does besides drawing: its news cards, the demo session and the
// pending join requests (its tours are in OrgHomeTours.cpp).
#include "core/net/APIUtils.h"
#include "dashboards/DashboardStore.h"
#include "dashboards/OrganizationPages.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"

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
