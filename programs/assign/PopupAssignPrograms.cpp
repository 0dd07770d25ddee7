/*
 * Runs the popup that edits one member's queue. ShowPopup stores the member and the programs on
 * offer, empties the queue side and starts LoadQueue; the reply goes through Load to OnQueue,
 * which fills the queue. Saving and skipping both go through UpdatePrograms, and a skip sends its
 * own request only after that save has succeeded. While a load or a skip is under way, the submit
 * button is disabled.
 */
#include "programs/assign/PopupAssignPrograms.h"

#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/net/APIUtils.h"
#include "core/net/ApiFailureToasts.h"
#include "programs/assign/ListReordering.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/toasts/ShowToast.h"

#include "engine/core/EngineObject.h"


// The base is initialised before `view`, so built.frame is still intact when it is read, ahead of
// the move.
PopupAssignPrograms::PopupAssignPrograms(PopupAssignProgramsView built) : PopupManager(built.frame), view(std::move(built))
{
    view.tabs.bar->OnSelectEvent = [this] { RefreshProgramList(); };
}

void PopupAssignPrograms::Awake()
{
    PopupManager::Awake();
    view.RetryButton->onClick.AddListener(this, [this] { LoadQueue(); });
}

void PopupAssignPrograms::ShowPopup(bool forTrainer, const QStringList& itemLeftSection,
                                    const std::vector<OrgInfoProgram>& itemLeftList, const OrgUser& member)
{
    Engine::SetActive(view.LoadProblem, false);
    ShowSubmitLoader(false);
    FillPickNames(view.ContentLeftSection, itemLeftSection);
    view.LeftTitle->SetText(forTrainer ? QStringLiteral("SELECTED TRAINER") : QStringLiteral("SELECTED USER"));
    view.LeftScroll->SetVerticalNormalizedPosition(1);
    // Must be set before LoadQueue below, which asks for the queue of user.Instance.
    user = member;
    isForTrainer = forTrainer;
    _itemLeftList = itemLeftList;
    // Built from the full program list, not from the open tab, so OnQueue can match queue entries
    // of other categories too.
    _match = QueueMatch(_itemLeftList);
    RefreshProgramList();
    // Nothing of an earlier opening may be saved for this member.
    view.ListReordering->Init(false, forTrainer, -1);
    view.ListReordering->ClearRightSide();
    PopupManager::ShowPopup();
    LoadQueue();
}

// Serves both the opening and the retry button. An earlier load is stopped first, so two replies
// do not compete for the same queue.
void PopupAssignPrograms::LoadQueue()
{
    _loading = true;
    Engine::SetActive(view.LoadProblem, false);
    // ListLoader is bound to the text inside the loading card, so its parent, the card, is what
    // gets shown and hidden.
    Engine::SetActive(view.ListLoader->parentWidget(), true);
    SetSubmitInteractable(false);
    _load.Stop();
    _load = StartTask(Load(user.Instance));
}

// The id is a copy kept across the wait. Comparing it with user.Instance shows whether the popup
// was meanwhile opened for another member.
Task PopupAssignPrograms::Load(QString memberId)
{
    ApiResult<OrgUserPrograms> reply =
        co_await APIUtils::Get<OrgUserPrograms>(QStringLiteral("admin/GetUserVXps&userId=") + memberId, CallOptions());
    // A reply for a member other than the one shown now is dropped.
    if (memberId != user.Instance || reply.IsDropped()) co_return;
    // Comes after the check above, so a late reply for an earlier member does not end the loading
    // state of the present one.
    _loading = false;
    Engine::SetActive(view.ListLoader->parentWidget(), false);
    if (!reply) {
        // No reply: the runner has said why; the popup offers another try and never saves
        // the empty queue over the real one.
        Engine::SetActive(view.LoadProblem, true);
        co_return;
    }
    SetSubmitInteractable(true);
    const OrgUserPrograms& queue = reply.Value();
    if (!IsSuccessResult(queue.Result) || !queue.Data) {
        Toasts::Show(NotificationType::ERROR, ApiFailureToasts::GenericText, 8);
        co_return;
    }
    OnQueue(*queue.Data);
}

void PopupAssignPrograms::OnQueue(const OrgUserProgramsData& data)
{
    std::vector<QueueEntry> entries = _match.Entries(data.VXPs);
    // The member's counter starts at 1 and the lock index at 0. A counter of 3 gives index 2 and
    // locks the first three entries; 0 gives -1 and locks none. It is set before the rows are
    // filled.
    view.ListReordering->Init(false, isForTrainer, data.iCurVXp - 1);
    // The empty braces mean no callback on moves. SkipButtonCallback selects the overload that
    // hands over the pressed button, which SkipProgram needs in order to disable it.
    view.ListReordering->FillRightSide(std::move(entries), {}, ListReordering::SkipButtonCallback([this](Button* b) {
                                           SkipProgram(b);
                                       }));
    view.ListReordering->view.RightScroll->SetVerticalNormalizedPosition(1);
}

// Filters the stored list afresh, not the rows on show, so programs return when their tab is
// opened again. The queue side is left alone.
void PopupAssignPrograms::RefreshProgramList()
{
    const int tab = view.tabs.bar->GetSelectedIndex();
    std::vector<QueueEntry> kept;
    for (const OrgInfoProgram& p : _itemLeftList)
        if (InCategoryTab(p.Category, tab)) kept.push_back({p.Instance, p.sTitle});
    view.ListReordering->FillLeftSide(kept, false);
}

void PopupAssignPrograms::Submit()
{
    // With no save operation, or with the queue still loading, nothing is written and only
    // PostSubmit runs.
    if (!UpdatePrograms || _loading) {
        PostSubmit();
        return;
    }
    // False marks a plain save; SkipProgram passes true.
    UpdatePrograms(false, [this](bool) {
        PostSubmit();
        SetSubmitInteractable(true);
        ShowSubmitLoader(false);
    });
}

void PopupAssignPrograms::SkipProgram(Button* skipButton)
{
    // The button sits in a queue row that may be gone by the time the dialog is answered or the
    // save returns. A QPointer turns null then, where a raw pointer would dangle.
    QPointer<Button> button = skipButton;
    view.PopupConfirm->ShowPopup(QStringLiteral("THIS ACTION WILL TERMINATE THE USER'S CURRENT PROGRAM AND THEY WILL BE "
                                                "SKIPPED TO THE NEXT PROGRAM THAT IS ASSIGNED TO THEM."),
                                 WarningColor::Yellow, QStringLiteral("CONTINUE"), false, true, nullptr, true);
    view.PopupConfirm->OnContinue.AddListener(this, [this, button] {
        // Both buttons stay disabled through the save and the skip that follows, so neither can be
        // started twice.
        if (button) button->SetInteractable(false);
        SetSubmitInteractable(false);
        ShowSubmitLoader(true);
        if (!UpdatePrograms) return;
        // The edited queue is saved first; the counter moves only once that save went through.
        UpdatePrograms(true, [this, button](bool saved) {
            // After a good save the controls stay locked, and Skip releases them once its own
            // request is done. After a failed one they are released below.
            if (saved) {
                StartTask(Skip(user.Instance, button));
                return;
            }
            if (button) button->SetInteractable(true);
            SetSubmitInteractable(true);
            ShowSubmitLoader(false);
        });
    });
}

Task PopupAssignPrograms::Skip(QString memberId, QPointer<Button> skipButton)
{
    using Outcome = DataEditManager::WriteOutcome;
    // Stays empty if there is no DataEditManager. An empty optional differs from Success and from
    // Refused alike, so the function then ends below without a toast.
    std::optional<Outcome> outcome;
    if (DataEditManager* hub = DataEditManager::Instance())
        outcome = co_await AwaitWrite<Outcome>([&](auto done) {
            return hub->SkipToProgramOutcome(memberId, DataEditManager::OutcomeCallback(std::move(done)));
        });
    // Released before the outcome is looked at, so the early return leaves the popup usable for
    // another try.
    if (skipButton) skipButton->SetInteractable(true);
    SetSubmitInteractable(true);
    ShowSubmitLoader(false);
    if (outcome != Outcome::Success) {
        // A failed request has the runner's toast already.
        if (outcome == Outcome::Refused) Toasts::Show(NotificationType::ERROR, ApiFailureToasts::GenericText, 8);
        co_return;
    }
    if (OnSkipped) OnSkipped();
    Toasts::Show(NotificationType::SUCCESS, SkippedText, 8);
    HidePopup(true);
}

void PopupAssignPrograms::ShowSubmitLoader(bool show) { Engine::SetActive(view.SubmitLoader, show); }

void PopupAssignPrograms::SetSubmitInteractable(bool on)
{
    if (SubmitButton) SubmitButton->SetInteractable(on);
}
