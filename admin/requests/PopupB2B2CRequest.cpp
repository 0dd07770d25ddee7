/*
 * Lists pending join requests and sends the decisions, one at a time from a row or all together.
 * Both ways go through Send, which allows one transfer at a time and runs its callback once the
 * answer is in. Successful decisions shrink _users, and UpdateCount keeps the header and badge in
 * step and closes the popup when the list runs empty. Accepted users are tallied in _usersAdded
 * and passed to the store only when the popup closes, in CancelFlow.
 */
#include "admin/requests/PopupB2B2CRequest.h"

#include "admin/requests/JoinRequestsStore.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/net/ApiHooks.h"
#include "engine/core/EngineObject.h"
#include "ui/builder/Popup.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/popups/PopupScrollScaler.h"

#include <QLayout>

#include <algorithm>

PopupB2B2CRequest* PopupB2B2CRequestView::Create(QWidget* layer)
{
    using namespace Builder;
    PopupB2B2CRequestView v;
    QPointer<QWidget> body;
    QPointer<ScrollView> scroll;
    v.frame = Popup(QStringLiteral("JOIN REQUESTS"),
                    {Column{Text({}, TextStyles::Body().WithWrap()).Name(QStringLiteral("RequestsHeader")).Bind(v._description),
                            Scroll{Column{}.Spacing(Space::XS).Margins(Insets::None).Name(QStringLiteral("Requests")).Bind(v._requestContainer),
                                   Spacer()}
                                .Margins(Insets::None)
                                .Bind(scroll),
                            Text(QStringLiteral("Sending\u2026"), TextStyles::BodyMuted())
                                .Name(QStringLiteral("RequestsLoader"))
                                .Visible(false)
                                .Bind(v._loader)}
                         .Spacing(Space::M)
                         .Margins(Insets::None)
                         .Bind(body)},
                    {PushButton(QStringLiteral("RETURN"), ButtonStyles::Secondary()).Name(QStringLiteral("ReturnButton")).Cancels().Bind(v._return),
                     PushButton(QStringLiteral("ACCEPT ALL"), ButtonStyles::Primary()).Name(QStringLiteral("AcceptAllButton")).Bind(v._acceptAll)})
                  .Name(QStringLiteral("PopupB2B2CRequest"))
                  .Width(PopupWidth::XL)
                  .Make(layer);
    // The list takes its rows' height up to what the screen leaves, so a short list leaves no gap.
    v.frame.scaler = PopupScrollScaler::FitCard(v.frame, scroll, Sizes::ScrollMinimum);
    // Placed on the card, or on the body when there is no card, so SetSending can disable the
    // contents as a whole.
    v._canvasGroup = CanvasGroup::On(v.frame.card ? static_cast<QWidget*>(v.frame.card.data()) : body.data());
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupB2B2CRequest>(root, std::move(v));
}

PopupB2B2CRequest::PopupB2B2CRequest(PopupB2B2CRequestView built) : PopupManager(built.frame), view(std::move(built)) {}

void PopupB2B2CRequest::Awake()
{
    PopupManager::Awake();
    // The return button needs no listener here, since it was marked with Cancels() when built.
    view._acceptAll->onClick.AddListener(this, [this] { AcceptAll(); });
}

QString PopupB2B2CRequest::HeaderText(int pending)
{
    // One request has its own singular sentence; other counts, zero included, use the plural with
    // the number filled in.
    if (pending == 1) return QStringLiteral("You have <b>1</b> request from a user who wants to join your organization :");
    return QStringLiteral("You have <b>%1</b> requests from users who want to join your organization : ").arg(pending);
}

void PopupB2B2CRequest::SetUsers(std::vector<B2B2CRequestUser> users)
{
    // The list is stored before the rows are rebuilt from it. Cursor handling, the count and the
    // scroll size follow, because they depend on the new rows or the new list.
    _users = std::move(users);
    QWidget* container = view._requestContainer;
    // The previous rows go at the end of the frame, out of sight at once.
    for (QWidget* row : container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (Engine::GetComponent<PopupB2B2CRequestItem>(row)) {
            row->hide();
            Engine::Destroy(row);
        }
    for (const B2B2CRequestUser& user : _users)
        PopupB2B2CRequestItem::Create(container)->Init(user, [this](const QString& instance, bool isTransfer, std::function<void()> done) {
            TransferUser(instance, isTransfer, std::move(done));
        });
    if (PointerCursor* cursors = PointerCursor::Instance()) cursors->AssignHoverEventsToChildren(container);
    // Passes false so that loading an empty list does not show the success toast and close the
    // popup.
    UpdateCount(false);
    if (_popupScrollScaler) _popupScrollScaler->RefreshPopupScrollSize(false, -1, 1);
}

void PopupB2B2CRequest::SetSending(bool sending)
{
    // The flag stops further calls in code, while the canvas group stops input on the widgets.
    _sending = sending;
    Engine::SetActive(view._loader, sending);
    view._canvasGroup->SetInteractable(!sending);
}

void PopupB2B2CRequest::TransferUser(const QString& instance, bool isTransfer, std::function<void()> callback)
{
    // A call made during a running transfer is dropped, and its callback is not run.
    if (_sending) return;
    SetSending(true);
    PostTransferOrgUsersUser entry;
    entry.Instance = instance;
    entry.IsTransfer = isTransfer;
    // Captures copies, because the callback runs after the wait, when the caller's references may
    // be gone.
    StartTask(Send({entry}, [this, instance, isTransfer, callback](bool ok) {
        if (!ok) return;
        // A declined request leaves the list without being counted. The tally must rise before
        // RemoveUser, which may empty the list and close the popup, and closing reports the tally.
        if (isTransfer) ++_usersAdded;
        RemoveUser(instance);
        if (callback) callback();
    }));
}

void PopupB2B2CRequest::AcceptAll()
{
    if (_sending || _users.empty()) return;
    SetSending(true);
    std::vector<PostTransferOrgUsersUser> entries;
    for (const B2B2CRequestUser& user : _users) {
        PostTransferOrgUsersUser entry;
        entry.Instance = user.Instance;
        entry.IsTransfer = true;
        entries.push_back(entry);
    }
    StartTask(Send(std::move(entries), [this](bool ok) {
        if (!ok) return;
        // Added before the list is cleared, as its size is the number accepted: with one accepted
        // earlier and three left, the tally becomes 4.
        _usersAdded += int(_users.size());
        _users.clear();
        UpdateCount(true);
    }));
}

Task PopupB2B2CRequest::Send(std::vector<PostTransferOrgUsersUser> users, std::function<void(bool)> done)
{
    // Stays empty when there is no DataEditManager, which then ends as a failure like a missing
    // answer.
    std::optional<bool> sent;
    if (DataEditManager* hub = DataEditManager::Instance())
        sent = co_await AwaitWrite<bool>([&](auto reply) { return hub->TransferOrgUsers(users, reply); });
    // Unlocks the popup before the callback, which may close it, and on failure leaves the rows
    // ready for another try.
    SetSending(false);
    // True only for an answer that is itself true; an empty optional and false both compare
    // unequal.
    const bool ok = sent == true;
    if (!ok) ApiHooks::ShowToast(ToastLevel::ERROR, FailedText, 8);
    done(ok);
}

void PopupB2B2CRequest::HandleUserCountChange() { UpdateCount(true); }

void PopupB2B2CRequest::UpdateCount(bool closeWhenEmpty)
{
    const int pending = int(_users.size());
    view._description->SetText(HeaderText(pending));
    if (_alert) _alert->SetCount(pending);
    // Closing goes through CancelFlow, so the accepted users are reported on this path too.
    if (closeWhenEmpty && pending == 0) {
        ApiHooks::ShowToast(ToastLevel::SUCCESS, TransferredText, 8);
        CancelFlow(true);
    }
}

void PopupB2B2CRequest::RemoveUser(const QString& instance)
{
    // An id that is not in the list removes nothing, but the count is still refreshed and an empty
    // list still closes the popup.
    std::erase_if(_users, [&](const B2B2CRequestUser& u) { return u.Instance == instance; });
    UpdateCount(true);
}

void PopupB2B2CRequest::ShowPopup()
{
    PopupManager::ShowPopup();
    // The tally belongs to one opening, so it starts again at zero.
    _usersAdded = 0;
    if (_popupScrollScaler) _popupScrollScaler->RefreshPopupScrollSize(false, -1, 1);
}

void PopupB2B2CRequest::CancelFlow(bool isResetFields)
{
    // Accepting two of three requests and then closing adds 2 in one call; with none accepted the
    // store is left alone.
    if (_usersAdded > 0 && JoinRequestsStorePort::IsInstalled()) JoinRequestsStorePort::Get().AddMembers(_usersAdded);
    // Cleared after reporting, so a second cancel cannot add the same users again.
    _usersAdded = 0;
    PopupManager::CancelFlow(isResetFields);
}
