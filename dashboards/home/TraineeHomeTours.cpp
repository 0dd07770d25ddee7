/*
 * Runs the home's tours as a chain of callbacks, where a step either calls the next one directly
 * or leaves it as the OnClose of the event it triggers. A step that has nothing to show must
 * therefore still call its successor, or the chain ends there. The callbacks hold a copy of the
 * Chain, because the caller's reference may be gone by the time a tour closes, and are wrapped
 * with the chain's owner.
 */
#include "dashboards/home/TraineeHomeTours.h"

#include "core/Extensions.h"
#include "core/tours/TourTriggers.h"
#include "dashboards/DashboardStore.h"
#include "dashboards/DashboardTours.h"
#include "engine/core/WhileAlive.h"

namespace {
constexpr int kReminderDays = 7;
}

void TraineeHomeTours::Start(const Chain& chain)
{
    const int past = int(DashboardStorePort::Get().Sessions().size());
    DashboardTours::QueueTraineeTours(past, WhileAlive(chain.owner, [chain] { AfterWelcome(chain); }));
}

void TraineeHomeTours::AfterWelcome(const Chain& chain)
{
    DashboardStore& store = DashboardStorePort::Get();
    const std::optional<AuthData> auth = store.UserAuthData();
    const QString lastLogin = auth ? auth->last_login : QString();
    // The news needs a last sign-in to compare dates with; without one, without the store's flag,
    // or for an advanced administrator, the chain goes straight on.
    if (!store.IsShowNewFeatures() || chain.advancedAdministrator || lastLogin.trimmed().isEmpty()) {
        LoadBaseLineOnboarding(chain);
        return;
    }
    const std::optional<UserInfo> profile = store.Profile();
    EventSequence news(SequenceTrigger::NewFeature);
    news.IsBypassCount = true;
    // A missing profile counts as "enduser".
    news.With("userType", profile && profile->IsB2C ? "b2c" : "enduser")
        .With("dateCompareLess", lastLogin.toStdString());
    // The flag is cleared when the news closes, not when it is triggered.
    news.OnClose = WhileAlive(chain.owner, [chain](bool) {
        DashboardStorePort::Get().ClearShowNewFeatures();
        LoadBaseLineOnboarding(chain);
    });
    TourTriggersPort::Get().TriggerEvent(std::move(news));
}

void TraineeHomeTours::LoadBaseLineOnboarding(const Chain& chain)
{
    const std::optional<UserStats> stats = DashboardStorePort::Get().Stats();
    // A baseline of 0 counts as none, so both baseline tours are skipped.
    if (!stats || stats->fInitialBaseline == 0) {
        ShowSubAccountPopup(chain);
        return;
    }
    TourTriggers& tours = TourTriggersPort::Get();
    EventSequence baseline(SequenceTrigger::CompleteInitialBaseline);
    // Of the two events below, just this one carries the next step; giving it to both would open
    // the family invitation twice.
    baseline.OnClose = WhileAlive(chain.owner, [chain](bool) { ShowSubAccountPopup(chain); });
    tours.TriggerEvent(std::move(baseline));
    EventSequence openTraining(SequenceTrigger::CompleteInitialBaseline);
    openTraining.With("isAbleToDoOpenTraining", true);
    tours.TriggerEvent(std::move(openTraining));
}

void TraineeHomeTours::ShowSubAccountPopup(const Chain& chain)
{
    DashboardStore& store = DashboardStorePort::Get();
    const std::optional<UserInfo> profile = store.Profile();
    if (!profile || !profile->SubAccountInfo || profile->SubAccountInfo->UnassignedAccounts <= 0) return;
    const SubAccountInfo& family = *profile->SubAccountInfo;
    if (!chain.showSubAccounts) return;
    // A count of 0 gives the first invitation, 1 gives the reminder once it is due, and from 2 on
    // nothing is shown.
    if (family.SubAccountReminderCount == 0) chain.showSubAccounts(family.UnassignedAccounts, true);
    else if (family.SubAccountReminderCount == 1 && IsReminderDue(profile->FirstLoginDate, store.Now()))
        chain.showSubAccounts(family.UnassignedAccounts, false);
}

bool TraineeHomeTours::IsReminderDue(const QString& firstLoginDate, const QDateTime& now)
{
    const QDateTime first = Extensions::ToDateTimeAPI(firstLoginDate, true);
    if (!first.isValid() || first == Extensions::MinDate()) return false;  // unreadable: never nag
    // A first sign-in on 1 March at 10:00 is due from 8 March at 10:00, that moment included.
    return first.addDays(kReminderDays) <= now;
}
