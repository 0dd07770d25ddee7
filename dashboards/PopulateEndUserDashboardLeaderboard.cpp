// The trainee home's leaderboard: where it shows (hidden, collapsed or open, with the header's
// switch from three past sessions on), its unlock tour, and the switch's save.
#include "dashboards/PopulateEndUserDashboard.h"

#include "core/net/APIUtils.h"
#include "core/tours/TourTriggers.h"
#include "dashboards/DashboardStore.h"
#include "engine/core/WhileAlive.h"
#include "ui/toasts/ShowToast.h"

namespace {
const QString kOops = QStringLiteral("Oops, something went wrong. Please try again later.");
constexpr int kSmallLeaderboardFrom = 3;  // past sessions for the header switch
}  // namespace

void PopulateEndUserDashboard::PlaceLeaderboard(const UserInfo& profile, int past)
{
    leaderboard->PastSessions = [] { return int(DashboardStorePort::Get().Sessions().size()); };
    leaderboard->SaveState = [](QString state) { DashboardStorePort::Get().SendLeaderboardState(std::move(state)); };
    leaderboard->RunOnStore = [](Task task) { DashboardStorePort::Get().RunTask(std::move(task)); };
    if (!DashboardStorePort::Get().Api()) leaderboard->RunOnStore = nullptr;  // no store: the panel runs it
    if (!profile.IsOptInLeaderboard) {
        leaderboard->Hide(false);
        return;
    }
    if (past < kSmallLeaderboardFrom) {
        view.leaderboardSwitchParent->setVisible(false);
        leaderboard->Collapse(false, false);
        return;
    }
    view.leaderboardSwitchParent->setVisible(true);
    view.leaderboardSwitch->SetValue(profile.LeaderboardState != QLatin1String("hide"));
    view.leaderboardSwitch->OnToggle = WhileAlive(this, [this](bool on) { OnLeaderboardSwitch(on); });
    EventSequence unlock(SequenceTrigger::UnlockFeature);
    unlock.With("name", "leaderboard");
    unlock.OnClose = WhileAlive(this, [this](bool) { ApplySavedLeaderboardState(); });
    TourTriggersPort::Get().TriggerEvent(std::move(unlock));
    if (!_leaderboardPlaced) StartTask(UncoverWhenQuiet());
}

// A failed unlock request runs no close callback: without this the home would stay covered
// and the panel without its view for the whole visit.
Task PopulateEndUserDashboard::UncoverWhenQuiet()
{
    co_await NextFrame();
    co_await NextFrame();
    // Quiet, and no tour on show (a tour that shows the unlock closes it with the saved view).
    co_await WaitUntil([] { return APIUtils::RunningAPICalls() == 0 && !TourTriggersPort::Get().IsSequenceActive(); });
    if (_leaderboardPlaced) co_return;
    qWarning("The leaderboard's unlock tour did not answer; its saved view is applied without it");
    ApplySavedLeaderboardState();
}

void PopulateEndUserDashboard::OnLeaderboardSwitch(bool on)
{
    if (_revertingSwitch) return;
    StartTask(SaveSwitch(on));
}

Task PopulateEndUserDashboard::SaveSwitch(bool on)
{
    const std::optional<bool> saved =
        co_await DashboardStorePort::Get().SaveLeaderboardState(on ? QStringLiteral("show_expand") : QStringLiteral("hide"));
    if (!saved) co_return;  // dropped: signed out meanwhile
    if (*saved) {
        if (on) leaderboard->Expand(true, false);
        else leaderboard->Hide(true);
        co_return;
    }
    Toasts::Show(NotificationType::ERROR, kOops, 8);
    // The switch shows what the service holds: back to where it was, without another save.
    _revertingSwitch = true;
    view.leaderboardSwitch->SetValue(!on);
    _revertingSwitch = false;
}

void PopulateEndUserDashboard::ApplySavedLeaderboardState()
{
    if (_leaderboardPlaced) return;
    _leaderboardPlaced = true;
    const std::optional<UserInfo> profile = DashboardStorePort::Get().Profile();
    const QString state = profile ? profile->LeaderboardState : QString();
    if (state.trimmed().isEmpty()) {
        DashboardStorePort::Get().SendLeaderboardState(QStringLiteral("show_expand"));
        _revertingSwitch = true;
        view.leaderboardSwitch->SetValue(true);
        _revertingSwitch = false;
        leaderboard->Expand(false, false);
    } else if (state == QLatin1String("hide")) {
        leaderboard->Hide(false);
    } else if (state == QLatin1String("show_collapse")) {
        leaderboard->Collapse(false, false);
    } else {
        leaderboard->Expand(false, false);
    }
}
