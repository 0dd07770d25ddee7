/*
 * Fills the page from the store and writes the user's changes back. GetInfo draws the group
 * dropdown and the queue editor; Submit reads what they show and starts Save, which writes it,
 * fetches the programs again and renews the store's copy. A skip is a Save of the programs alone
 * whose callback starts Skip. The loading state spans that whole chain: Submit sets it, and the
 * coroutine that ends the chain clears it, so Save leaves it set when it hands over to Skip.
 */
#include "admin/training/UpdateOrgMyTraining.h"

#include "admin/popups/MemberPopupsOnPage.h"
#include "admin/training/MyTrainingStore.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/net/APIUtils.h"
#include "core/net/ApiHooks.h"
#include "engine/core/EngineObject.h"
#include "programs/assign/QueueMatch.h"
#include "ui/popups/PopupConfirm.h"

#include <QCollator>
#include <QDebug>

#include <algorithm>

namespace {
// The programs of the cached queue as stored queue entries, so they are matched as a member's
// queue is: by the Instance trimmed, the first catalogue entry winning.
std::vector<OrgVXP> StoredQueue(const std::optional<UserProgramInfo>& info)
{
    std::vector<OrgVXP> queue;
    // No cached record and a record without Data both give an empty queue, and GetInfo then leaves
    // the save button disabled.
    if (!info || !info->Data) return queue;
    for (const Program& program : info->Data->Programs) {
        OrgVXP vxp;
        vxp.VXp = program.Instance;
        vxp.sTitle = program.sTitle;
        queue.push_back(std::move(vxp));
    }
    return queue;
}

void Toast(ToastLevel level, const QString& text) { ApiHooks::ShowToast(level, text, 8); }
}  // namespace

UpdateOrgMyTraining::UpdateOrgMyTraining(MyTrainingView built) : view(std::move(built)) {}

void UpdateOrgMyTraining::Awake()
{
    view.SubmitButton->onClick.AddListener(this, [this] { Submit(); });
}

void UpdateOrgMyTraining::OnEnable()
{
    // The component can be enabled before Init has run, and the first fill then waits for Init.
    // After that each showing redraws from the store, which drops edits that were not saved.
    if (_initialised) GetInfo();
}

void UpdateOrgMyTraining::Init()
{
    _initialised = true;
    GetInfo();
}

void UpdateOrgMyTraining::GetInfo()
{
    MyTrainingStore& store = MyTrainingStorePort::Get();
    if (!store.HasStore()) {
        qWarning("Could not find data manager");
        return;
    }
    // A missing record is replaced by an empty one, so the page is still drawn when the store has
    // no user or no organisation yet.
    const UserInfo user = store.User().value_or(UserInfo{});
    const OrgInfoData org = store.Organization().value_or(OrgInfoData{});

    // Groups, with the user's own when the organisation does not list it.
    Dropdown* groups = view.GroupDropdown;
    groups->ClearOptions();
    // This list and the dropdown's options must keep the same order and length, because Submit
    // uses the dropdown's value as an index into it.
    _orderedGroupList = org.OrgGroups;
    // Adding the user's own group when it is missing means the search below finds a match, so a
    // save with the dropdown untouched sends that group and not whichever one sorts first.
    const auto own = [&user](const OrgInfoGroup& g) { return g.Instance == user.GroupId; };
    if (std::none_of(_orderedGroupList.begin(), _orderedGroupList.end(), own))
        _orderedGroupList.push_back({user.GroupId, user.GroupName.isEmpty() ? QStringLiteral("Other group") : user.GroupName, {}});
    QCollator collator;
    std::stable_sort(_orderedGroupList.begin(), _orderedGroupList.end(),
                     [&collator](const OrgInfoGroup& a, const OrgInfoGroup& b) { return collator.compare(a.GroupName, b.GroupName) < 0; });
    QStringList names;
    // Looked up after sorting, since the index refers to the sorted names: with Alpha, Beta and
    // Gamma and the user in Beta, it becomes 1.
    int selected = 0;
    for (int i = 0; i < int(_orderedGroupList.size()); ++i) {
        names << _orderedGroupList[std::size_t(i)].GroupName;
        if (own(_orderedGroupList[std::size_t(i)])) selected = i;
    }
    groups->AddOptions(names);
    if (!_hasRunOnce) {
        groups->SetValueWithoutNotify(1);
        groups->SetValueWithoutNotify(0);
        _hasRunOnce = true;
    }
    groups->SetValueWithoutNotify(selected);
    groups->RefreshShownValue();

    // Programs: the catalogue by title on the left, the own queue on the right.
    std::vector<OrgInfoProgram> catalogue = org.OrgPrograms.value_or(std::vector<OrgInfoProgram>{});
    // QueueMatch gets the sorted list too, so of two catalogue entries with the same Instance, the
    // one that sorts first by title is matched.
    std::stable_sort(catalogue.begin(), catalogue.end(),
                     [&collator](const OrgInfoProgram& a, const OrgInfoProgram& b) { return collator.compare(a.sTitle, b.sTitle) < 0; });
    std::vector<QueueEntry> available;
    available.reserve(catalogue.size());
    for (const OrgInfoProgram& p : catalogue) available.push_back({p.Instance, p.sTitle});
    const std::vector<QueueEntry> queue = QueueMatch(catalogue).Entries(StoredQueue(store.UserPrograms()));

    bool parsed = false;
    // The position is stored as text and the editor is given one less: "3" gives index 2, while
    // text that is not a number gives 0 and so -1, an index no entry has.
    int position = user.iCurVXp.trimmed().toInt(&parsed);
    if (!parsed) position = 0;
    ::ListReordering* editor = view.ListReordering;
    editor->Init(true, false, position - 1);
    editor->FillLeftSide(available, false);
    editor->FillRightSide(queue, [this] { ChangeUpdateBtnStatus(); }, ::ListReordering::SkipCallback([this] { SkipProgram(); }));
    ChangeUpdateBtnStatus();
}

void UpdateOrgMyTraining::ChangeUpdateBtnStatus()
{
    // _loading is tested as well as the queue, so a change reported by the editor during a save
    // cannot enable the button again.
    view.SubmitButton->SetInteractable(!_loading && !view.ListReordering->Entries().empty());
}

std::vector<OrgInfoProgram> UpdateOrgMyTraining::ProgramsOf(const std::vector<QueueEntry>& entries)
{
    std::vector<OrgInfoProgram> programs;
    programs.reserve(entries.size());
    for (const QueueEntry& e : entries) programs.push_back({e.Instance.trimmed(), e.Title.trimmed(), {}});
    return programs;
}

void UpdateOrgMyTraining::Submit() { Submit(false, {}); }

// With onlyPrograms the group is left out and Save stops after the callback, which runs only after
// a successful write and then has to see that the loading state is cleared.
void UpdateOrgMyTraining::Submit(bool onlyPrograms, std::function<void()> callback)
{
    const std::vector<QueueEntry>& entries = view.ListReordering->Entries();
    // The save button is already disabled for an empty queue, but a confirmed skip comes through
    // here as well, so the check is needed here too.
    if (entries.empty()) {
        Toast(ToastLevel::ERROR, QStringLiteral("You must select at least one program"));
        return;
    }
    SetLoading(true);
    std::optional<QString> group;
    const int at = view.GroupDropdown->Value();
    // A dropdown value outside the list leaves the group unset; the programs are still saved, and
    // the store's group is not touched.
    if (!onlyPrograms && at >= 0 && at < int(_orderedGroupList.size())) group = _orderedGroupList[std::size_t(at)].Instance;
    StartTask(Save(group, ProgramsOf(entries), onlyPrograms, std::move(callback)));
}

// The group, the programs and the callback are taken by value because the coroutine outlives the
// Submit call that starts it, and the editor's list may change while it waits.
Task UpdateOrgMyTraining::Save(std::optional<QString> group, std::vector<OrgInfoProgram> programs, bool onlyPrograms,
                               std::function<void()> callback)
{
    std::optional<bool> saved;
    if (DataEditManager* hub = DataEditManager::Instance())
        saved = co_await AwaitWrite<bool>([&](auto done) { return hub->EditMyTraining(group, programs, done); });
    // An empty optional, as when there is no DataEditManager, differs from true just as false
    // does, so both end as a failed save.
    if (saved != true) {
        Toast(ToastLevel::ERROR, SaveFailedText);
        qWarning("Error updating user's My Training");
        SetLoading(false);
        co_return;
    }
    if (callback) callback();
    if (onlyPrograms) co_return;  // the callback goes on

    MemberPopupsOnPage::Refetch()(int(MemberTable::Admins) | int(MemberTable::Groups));
    MyTrainingStore& store = MyTrainingStorePort::Get();
    // Set before the request below, so the store holds the saved group even if that request fails.
    if (group) store.SetGroupId(*group);
    const ApiResult<UserProgramInfo> reply = co_await APIUtils::Get<UserProgramInfo>(QStringLiteral("Account/GetUserPrograms"));
    if (reply) {
        // The write has succeeded by now, so a reply that does not report success just leaves the
        // cached programs as they were.
        if (reply.Value().IsSuccess()) store.KeepUserPrograms(reply.Value());
        Toast(ToastLevel::SUCCESS, UpdatedText);
        store.ClearNextSessionInfo();
    }
    SetLoading(false);
}

void UpdateOrgMyTraining::SkipProgram()
{
    PopupConfirm* confirm = view.PopupConfirm;
    if (!confirm) return;
    confirm->ShowPopup(SkipQuestion, WarningColor::Yellow, QStringLiteral("CONTINUE"), false, true, nullptr, true);
    // The popup is reused, so without this, asking twice and confirming once would submit twice.
    confirm->OnContinue.RemoveAllListeners();
    confirm->OnContinue.AddListener(this, [this] {
        // The queue as shown is saved first, without the group; the skip follows a saved queue only.
        Submit(true, [this] { StartTask(Skip()); });
    });
}

Task UpdateOrgMyTraining::Skip()
{
    MyTrainingStore& store = MyTrainingStorePort::Get();
    const QString userId = store.UserId();
    std::optional<bool> skipped;
    if (DataEditManager* hub = DataEditManager::Instance())
        skipped = co_await AwaitWrite<bool>([&](auto done) { return hub->SkipToProgram(userId, done); });
    // A failed skip does not undo the queue that Save has just written; the position in the store
    // stays as it was.
    if (skipped != true) {
        SetLoading(false);
        co_return;
    }
    const UserInfo user = store.User().value_or(UserInfo{});
    // The position is moved on in the store itself, "2" to "3", and text that is not a number
    // counts as 0 and becomes "1". This must come before GetInfo below, which reads it to place
    // the current entry.
    store.SetCurrentProgram(QString::number(user.iCurVXp.trimmed().toInt() + 1));
    const ApiResult<UserProgramInfo> reply = co_await APIUtils::Get<UserProgramInfo>(QStringLiteral("Account/GetUserPrograms"));
    if (reply) {
        if (reply.Value().IsSuccess()) store.KeepUserPrograms(reply.Value());
        Toast(ToastLevel::SUCCESS, SkippedText);
        GetInfo();
        store.ClearNextSessionInfo();
    }
    SetLoading(false);
}

void UpdateOrgMyTraining::SetLoading(bool isLoading)
{
    _loading = isLoading;
    Engine::SetActive(view.LoadingIcon, isLoading);
    ToggleButtons(!isLoading);
    if (isLoading) {
        // ToggleButtons only reaches the buttons it recorded, and this one is missing there if it
        // was disabled at the time.
        view.SubmitButton->SetInteractable(false);
        return;
    }
    // The recorded buttons all came back; the queue's rows decide their own skip button again
    // (a "CURRENT" one stays disabled).
    view.ListReordering->RenderSelectedItems();
    ChangeUpdateBtnStatus();
}

void UpdateOrgMyTraining::ToggleButtons(bool isInteractable)
{
    // Recorded once, at the first call, which has to come while the buttons are in their normal
    // state, as it does when Submit starts loading. A button disabled at that moment is left out,
    // so the later switch back does not enable it by mistake.
    if (!_buttonsRecorded) {
        _buttonsRecorded = true;
        for (Button* b : view.root->findChildren<Button*>())
            if (b->Interactable()) _buttons.emplace_back(b);
    }
    // A recorded button may have been deleted since, for example with its row; its QPointer is
    // then null and is skipped.
    for (const QPointer<Button>& b : _buttons)
        if (b) b->SetInteractable(isInteractable);
    if (view.ClickBlocker) {
        view.ClickBlocker->setVisible(!isInteractable);
        // Among overlapping siblings the topmost one gets the mouse, so the blocker is brought to
        // the front each time it is shown.
        if (!isInteractable) view.ClickBlocker->raise();
    }
}
