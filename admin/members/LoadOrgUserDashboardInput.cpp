/*
 * Typing does not send anything itself: it arms a timer, and WakeIn reports when Update is due to
 * send the text that has rested long enough. Lookup turns an accepted reply into orgUsersList and
 * into the dropdown's names in the same order, so a clicked row's index picks the member.
 * ClickAutoComplete then locks the field through isLoadingDashboard and hands the member to the
 * store, and DashboardFailed undoes that lock.
 */
#include "admin/members/LoadOrgUserDashboardInput.h"

#include "admin/AdminStore.h"
#include "core/edit/DataEditManager.h"
#include "core/net/APIUtils.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "engine/core/WhileAlive.h"
#include "ui/toasts/ShowToast.h"

#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

namespace {
// Typed text and the last sent query are compared in this form, so a change of case or of outer
// spaces does not count as new text.
QString Query(const QString& text) { return text.toLower().trimmed(); }
}

QString LoadOrgUserDashboardInput::LookupPath(const QString& text)
{
    return QStringLiteral("admin/GetUsers&NumRows=7&Sort_by=asc(FirstName)&fields=FirstName,LastName&Name=") +
           DataEditManager::EscapeQueryValue(Query(text));
}

void LoadOrgUserDashboardInput::Start()
{
    input = qobject_cast<InputField*>(Host());
    if (input) {
        // Edits come in with checkDebounce true, which arms the timer; Update passes false when
        // the wait is over.
        input->onValueChanged.AddListener(this, [this](const QString& text) { onValueChanged(text, true); });
        // The field's editor takes the keys and presses; a key it leaves rises to the field,
        // so only one of the two is watched.
        QWidget* editor = input->findChild<QLineEdit*>();
        if (!editor) editor = input->findChild<QPlainTextEdit*>();
        (editor ? static_cast<QObject*>(editor) : input.data())->installEventFilter(this);
    }
    if (AutocompleteDropdown) {
        // Earlier listeners are dropped first, so one click on a suggestion opens one dashboard.
        AutocompleteDropdown->OnAutocompleteItemClicked.RemoveAllListeners();
        AutocompleteDropdown->OnAutocompleteItemClicked.AddListener(
            this, [this](const QString& name, int index) { ClickAutoComplete(name, index); });
    }
    if (ZoomIcon) ZoomIcon->setVisible(true);
    if (Loader) Loader->setVisible(false);
}

void LoadOrgUserDashboardInput::onValueChanged(const QString& text, bool checkDebounce)
{
    // The length is taken after trimming, so "a " counts as one letter and is not looked up.
    const QString q = Query(text);
    if (q.size() > 1) {
        if (isLoadingDashboard) return;
        if (checkDebounce) {
            runRequestOnDebounce = true;
            // Each edit restarts the wait: with DebounceTime 0.4, edits at 10.0 and 10.3 send one
            // lookup at about 10.7.
            lastRequestDate = Time::RealtimeSinceStartup();
            return;
        }
        runRequestOnDebounce = false;
        lastRequest = q;
        // The counter goes up before the call, so it equals the newest lookup's number and Lookup
        // can tell that an older one was overtaken.
        StartTask(Lookup(q, ++_lookupsSent));
        return;
    }
    // One letter or none: nothing to look up, and the old suggestions go.
    runRequestOnDebounce = false;
    if (AutocompleteDropdown && AutocompleteDropdown->IsOpen()) {
        AutocompleteDropdown->FillWithItem({});
        ShowList(false);
    }
}

void LoadOrgUserDashboardInput::Update()
{
    if (!runRequestOnDebounce || !input) return;
    // A letter typed and deleted again within the pause leaves the query equal to the last one
    // sent, so the timer is disarmed without a request.
    if (Query(input->Text()) == lastRequest) {
        runRequestOnDebounce = false;  // nothing new to send
        return;
    }
    if (Time::RealtimeSinceStartup() - lastRequestDate >= DebounceTime) onValueChanged(input->Text(), false);
}

double LoadOrgUserDashboardInput::WakeIn() const
{
    // A negative value stands for no pending wait; an overdue one gives 0 instead of a negative
    // remainder.
    if (!runRequestOnDebounce) return -1;
    return std::max(0.0, lastRequestDate + DebounceTime - Time::RealtimeSinceStartup());
}

// The query is taken by value because the coroutine goes on after its caller has returned.
Task LoadOrgUserDashboardInput::Lookup(QString query, int number)
{
    AdminStore& store = AdminStorePort::Get();
    const ApiResult<OrgUsersDataResult> reply =
        co_await APIUtils::Get<OrgUsersDataResult>(LookupPath(query), CallOptions().Store(store.Api()));
    // A lookup overtaken by a newer one changes nothing, whenever it arrives.
    if (number != _lookupsSent || !reply || !reply.Value().IsSuccess()) co_return;
    // The old list goes after the reply is accepted, so a failed lookup leaves the earlier
    // suggestions in place. A field emptied in the meantime gets an empty list.
    orgUsersList.clear();
    if (input && !input->Text().isEmpty())
        for (const OrgUser& u : reply.Value().Data.Users)
            if (!u.IsInvite) orgUsersList.push_back(u);
    // The names come from the filtered list, not from the reply; skipped invites would otherwise
    // shift the indexes that ClickAutoComplete receives.
    QStringList names;
    for (const OrgUser& u : orgUsersList) names << u.FirstName + QLatin1Char(' ') + u.LastName;
    if (AutocompleteDropdown) AutocompleteDropdown->FillWithItem(names);
    ShowList(input && !input->Text().isEmpty() && !orgUsersList.empty());
}

void LoadOrgUserDashboardInput::ShowList(bool shown)
{
    if (!AutocompleteDropdown) return;
    if (!shown) {
        AutocompleteDropdown->Hide();
        return;
    }
    // A list that floats (no layout places it) opens under the field, over what is below.
    auto* panel = qobject_cast<QWidget*>(AutocompleteDropdown->Host());
    QWidget* holder = panel ? panel->parentWidget() : nullptr;
    // indexOf gives -1 for a panel the layout does not hold, which also counts as floating.
    const bool floats = holder && (!holder->layout() || holder->layout()->indexOf(panel) < 0);
    if (floats && input) {
        panel->adjustSize();
        // mapTo needs the panel's parent to be an ancestor of the field; the point is the field's
        // lower left corner in that parent's coordinates.
        panel->move(input->mapTo(holder, QPoint(0, input->height())));
        panel->raise();
    }
    AutocompleteDropdown->Show();
}

void LoadOrgUserDashboardInput::OnFieldClicked()
{
    if (!orgUsersList.empty() && input && !input->Text().isEmpty()) ShowList(true);
}

void LoadOrgUserDashboardInput::ClickAutoComplete(const QString&, int id)
{
    // Return arrives here as index 0 even with no suggestions, so the empty list is checked along
    // with the range.
    if (isLoadingDashboard || orgUsersList.empty() || id < 0 || id >= int(orgUsersList.size())) return;
    if (ZoomIcon) ZoomIcon->setVisible(false);
    if (Loader) Loader->setVisible(true);
    // The lock is set before the store is called; set afterwards, it would overwrite the release
    // if the failure were reported at once.
    isLoadingDashboard = true;
    if (input) input->SetInteractable(false);
    AdminStorePort::Get().OpenMemberDashboard(orgUsersList[std::size_t(id)].Instance,
                                              WhileAlive(this, [this] { DashboardFailed(); }));
}

void LoadOrgUserDashboardInput::DashboardFailed()
{
    isLoadingDashboard = false;
    if (ZoomIcon) ZoomIcon->setVisible(true);
    if (Loader) Loader->setVisible(false);
    if (input) input->SetInteractable(true);
    Toasts::Show(NotificationType::ERROR, DashboardFailedText, 8);
}

bool LoadOrgUserDashboardInput::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) ClickAutoComplete({}, 0);
    } else if (event->type() == QEvent::MouseButtonPress) {
        OnFieldClicked();
    }
    // Neither the key nor the press is consumed here, so the editor can still place its cursor.
    return Behaviour::eventFilter(watched, event);
}
