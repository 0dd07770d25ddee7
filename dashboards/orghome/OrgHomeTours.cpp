// The organisation home's tours: the welcome, the leaderboard opt-in (saved before the tour
// moves on), the referral program and the new features.
#include "core/tours/TourTriggers.h"
#include "dashboards/DashboardStore.h"
#include "dashboards/OrganizationPages.h"
#include "dashboards/PopulateOrganizationDashboard.h"
#include "engine/core/WhileAlive.h"
#include "ui/toasts/ShowToast.h"

namespace {
const QString kOops = QStringLiteral("Oops, something went wrong. Please try again later.");
}

// Everyone gets the welcome, and closing it leads to LeaderboardStep and from there to the new
// features. The referral tour is separate: it is triggered right here, without waiting for that
// chain, and only for an owner with a referral id.
void PopulateOrganizationDashboard::FireTours(bool isOwner)
{
    TourTriggers& tours = TourTriggersPort::Get();
    EventSequence welcome(SequenceTrigger::LoadAdmin);
    // The tour may close after this dashboard is gone; the wrapper keeps the callback from then
    // using a dead object.
    welcome.OnClose = WhileAlive(this, [this](bool) { LeaderboardStep(); });
    tours.TriggerEvent(std::move(welcome));
    const std::optional<OrgInfoData> org = DashboardStorePort::Get().OrganizationInfo();
    if (!isOwner || !org || !org->OrgDetails || org->OrgDetails->ReferralId.trimmed().isEmpty()) return;
    EventSequence referral(SequenceTrigger::HowTo);
    referral.With("name", "referral program");
    // Uses nothing of this dashboard, so it needs no WhileAlive, unlike the second button.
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

// Someone already opted in has nothing to choose, so the step is marked as seen and the chain
// moves straight on. A missing record or missing details count as not opted in, and the step is
// offered.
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
    unlock.With("name", "leaderboard admin");
    // The action is moved into the task, which keeps it across the wait for the save and calls it
    // only on success.
    unlock.PrimaryButton = WhileAlive(this, [this](EventSequence::Action next, EventSequence::Action) {
        StartTask(SaveOptIn(true, std::move(next)));
    });
    unlock.SecondaryButton = WhileAlive(this, [this](EventSequence::Action next, EventSequence::Action) {
        StartTask(SaveOptIn(false, std::move(next)));
    });
    // Follows the closing of the step, whichever choice was made, so the new features come after
    // it and not over it.
    unlock.OnClose = WhileAlive(this, [this](bool) { ShowNewFeaturesOnboarding(); });
    TourTriggersPort::Get().TriggerEvent(std::move(unlock));
}

// The tour moves on once the choice is saved; a failed save says so and leaves the step for
// another try.
Task PopulateOrganizationDashboard::SaveOptIn(bool value, EventSequence::Action next)
{
    // Three outcomes: empty means the reply was dropped, false a failed save, true a stored
    // choice. Hence the optional is tested before its value.
    const std::optional<bool> saved = co_await DashboardStorePort::Get().SaveOptInLeaderboard(value);
    if (!saved) co_return;  // dropped: signed out meanwhile
    if (!*saved) {
        Toasts::Show(NotificationType::ERROR, kOops, 8);
        co_return;
    }
    if (next) next();
}

// The last login is the date the features are compared with, so a blank one stops the tour just as
// a missing sign-in record does.
void PopulateOrganizationDashboard::ShowNewFeaturesOnboarding()
{
    DashboardStore& store = DashboardStorePort::Get();
    const std::optional<AuthData> auth = store.UserAuthData();
    if (!store.IsShowNewFeatures() || !auth || auth->last_login.trimmed().isEmpty()) return;
    EventSequence news(SequenceTrigger::NewFeature);
    news.With("userType", store.IsSuperAdmin() ? "suadmin" : "trainer")
        .With("dateCompareLess", auth->last_login.toStdString());
    news.IsBypassCount = true;
    // The flag is cleared on closing, not on triggering, so it stays set until the tour has been
    // closed.
    news.OnClose = [](bool) { DashboardStorePort::Get().ClearShowNewFeatures(); };
    TourTriggersPort::Get().TriggerEvent(std::move(news));
}
