/*
 * Fills the profile form from the cached profile and runs four writes: profile fields, e-mail
 * address, password and picture. The first three check their input, show toasts and mark fields,
 * and then start a task that waits for the edit manager's reply. Accepted profile and e-mail
 * replies change the cached profile inside the write's own callback, so the cache follows the
 * service even when the waiting task has ended. Profile and password writes lock the page's
 * buttons until the reply is in or the page is disabled.
 */
#include "admin/account/UpdateUserInfo.h"

#include "admin/AdminStore.h"
#include "admin/account/AccountStore.h"
#include "admin/account/PopupChangePassword.h"
#include "admin/account/ProfileRules.h"
#include "admin/popups/MemberFormItems.h"
#include "admin/popups/PopupChangeEmail.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "core/shims/OpenURL.h"
#include "engine/core/EngineObject.h"
#include "ui/theme/ThemePalette.h"
#include "ui/toasts/ShowToast.h"
#include "ui/ValidationUtils.h"

#include <QDebug>

using namespace ProfileRules;
using MemberFormItems::ChooseEntry;
using MemberFormItems::ChosenEntry;
using MemberFormItems::FillList;

namespace {
void Toast(NotificationType type, const QString& text) { Toasts::Show(type, text, 8); }
// Success can arrive in either field, so both are tested. The comparison is exact, letter case
// included, and any other text counts as a refusal.
bool Accepted(const GenericResponse& reply)
{
    return reply.Result == QLatin1String("Success") || reply.Data == QLatin1String("Success");
}
const QString kInvalidEmail = QStringLiteral("Please enter a valid email");
const QString kSameEmail = QStringLiteral("Please enter a new email");

// The profile write whose accepted reply changes the cached profile at once, whether or not
// the page is still there to hear of it.
Task EditUser(DataEditManager& hub, const UserInfo& info, std::function<void(UserInfo&)> apply,
              std::function<void(GenericResponse)> done)
{
    // The lambda owns apply and done, because the reply can arrive after the coroutine that passed
    // them has ended. The cache changes before done runs, so code that done resumes already sees
    // the new values.
    return hub.EditUser(info, [info, apply = std::move(apply), done = std::move(done)](GenericResponse reply) {
        if (Accepted(reply)) AccountStorePort::Get().ChangeProfile([&](UserInfo& cached) { apply(cached); });
        done(std::move(reply));
    });
}
}

UpdateUserInfo::UpdateUserInfo(UpdateUserInfoView built) : view(std::move(built)), ErrorColor(Palette::FieldError()) {}

// The handlers look up the profile and the popups at the click, not here, so the popup pointers
// may be set after the component has been created, as UpdateUserInfoView::Create does. A click
// with no popup set does nothing.
void UpdateUserInfo::Awake()
{
    ResetErrors();
    view.EmailPreferenceLink->onClick.AddListener(this, [] {
        const std::optional<UserInfo> me = AccountStorePort::Get().Profile();
        if (me) OpenURL::OpenStatic(me->EmailPreferenceURL.trimmed());
    });
    view.saveButton->onClick.AddListener(this, [this] { SubmitUpdateProfile(); });
    view.changePasswordButton->onClick.AddListener(this, [this] {
        if (PasswordPopup) PasswordPopup->ShowPopup();
    });
    // The page shows no fade behind the e-mail popup.
    view.changeEmailButton->onClick.AddListener(this, [this] {
        // The address argument is ignored, since SubmitUpdateEmail reads NewEmailInput itself.
        // Only done is passed on, and it carries the outcome back to the popup.
        if (EmailPopup)
            EmailPopup->ShowPopup([this](QString, PopupChangeEmail::Done done) { return EmailSubmitted(std::move(done)); },
                                  false);
    });
}

// Edits that were not saved before the page was hidden are dropped here.
void UpdateUserInfo::OnEnable() { ResetDefaultInput(); }

// A request still running ends with the page's tasks; its buttons come back for the next
// showing (an accepted change has reached the cached profile regardless).
void UpdateUserInfo::OnDisable() { ToggleButtons(true); }

void UpdateUserInfo::OnDestroy()
{
    // The layer is built over the scene view and not inside the page's host, so the page has to
    // remove it itself.
    if (view.popupLayer) Engine::Destroy(view.popupLayer);
}

void UpdateUserInfo::ResetDefaultInput()
{
    ResetErrors();
    // This method runs on every showing, so the old listener goes first. Otherwise a picture
    // chosen on the third showing would be sent three times.
    view.ProfilePicture->OnImageSelected.RemoveAllListeners();
    view.ProfilePicture->OnImageSelected.AddListener(
        this, [this](const QString& path, const QByteArray& bytes) { StartTask(SendPicture(path, bytes)); });

    const AccountStore& store = AccountStorePort::Get();
    // With no cached profile an empty record stands in, and the form comes up blank.
    const UserInfo me = store.Profile().value_or(UserInfo());
    view.TitleWelcomeUsername->SetText(QStringLiteral("Welcome, ") + me.sFirstName.trimmed());
    view.FirstnameInput.input->SetText(me.sFirstName);
    view.LastnameInput.input->SetText(me.sLastName);
    view.EmailInput->SetText(me.sEmail);
    view.UserIDInput->SetText(me.Instance);

    FillList(view.GenderInput.dropdown, QStringLiteral("Select your gender"), GenderLabels());
    ChooseEntry(view.GenderInput.dropdown, GenderIndex(me.Gender));

    // The years depend on the store's clock, so the list is filled anew on each showing, before an
    // entry is chosen in it.
    const QStringList years = BirthYears(AdminStorePort::Get().Now().date().year());
    FillList(view.DOBYearDropdown.dropdown, QStringLiteral("Year"), years);
    const std::optional<QDate> born = StoredBirthDate(me.DOB);
    // Entries are counted from 0 without the placeholder: 15 March gives month 2 and day 14. The
    // year is looked up by its text, because its position depends on the list. With no stored
    // date, or a year outside the list, the index is -1.
    ChooseEntry(view.DOBMonthDropdown.dropdown, born ? born->month() - 1 : -1);
    ChooseEntry(view.DOBDayDropdown.dropdown, born ? born->day() - 1 : -1);
    ChooseEntry(view.DOBYearDropdown.dropdown, born ? int(years.indexOf(QString::number(born->year()))) : -1);

    FillList(view.PurposeInput.dropdown, QStringLiteral("Select your purpose"), Purposes());
    ChooseEntry(view.PurposeInput.dropdown, PurposeIndex(me.Purpose));

    const bool offline = store.IsOffline();
    view.emailRow->setVisible(!offline);
    // A preference page the service did not name would open nothing.
    view.EmailPreferenceSection->setVisible(!offline && !me.EmailPreferenceURL.trimmed().isEmpty());
}

// Clears the marks on the page and in both popups. The page's outlines are used without a null
// check, so they must exist before Awake first calls this. The popup pointers are tested, as they
// are set only after the component exists.
void UpdateUserInfo::ResetErrors()
{
    for (const MemberFieldView* f : {&view.FirstnameInput, &view.LastnameInput}) f->outline->RemoveColorOverride();
    for (const MemberListView* l : {&view.GenderInput, &view.PurposeInput, &view.DOBMonthDropdown,
                                    &view.DOBDayDropdown, &view.DOBYearDropdown})
        l->outline->RemoveColorOverride();
    if (NewEmailInput)
        if (auto* outline = Engine::GetComponent<CustomOutline>(NewEmailInput)) outline->RemoveColorOverride();
    if (PasswordPopup)
        for (const MemberFieldView* f : {&PasswordPopup->view.CurrentPasswordInput, &PasswordPopup->view.NewPasswordInput,
                                         &PasswordPopup->view.NewPasswordConfirmInput})
            f->outline->RemoveColorOverride();
}

// A null outline is ignored, so the result of GetComponent can be passed straight in.
void UpdateUserInfo::Mark(CustomOutline* outline)
{
    if (outline) outline->OverrideColor(ErrorColor);
}

// Locking records just the buttons that were enabled, and unlocking restores exactly those. With
// five buttons of which one is already disabled, four are recorded and four come back. Unlocking
// without a record does nothing, so OnDisable and a finishing task may both call it. Lock once per
// unlock: a second lock would find no enabled buttons and replace the record with an empty one.
void UpdateUserInfo::ToggleButtons(bool isInteractable)
{
    if (!isInteractable) {
        std::vector<QPointer<Button>> disabled;
        // The search covers the scroll area only, so the buttons in the popup layer keep their
        // state.
        for (Button* b : view.scroll->findChildren<Button*>())
            if (b->IsInteractable()) {
                b->SetInteractable(false);
                disabled.emplace_back(b);
            }
        _buttons = std::move(disabled);
        return;
    }
    if (!_buttons) return;
    // A button destroyed while the lock was on has become null and is skipped.
    for (const QPointer<Button>& b : *_buttons)
        if (b) b->SetInteractable(true);
    _buttons.reset();
}

void UpdateUserInfo::ScrollToTop() { view.scroll->SetVerticalNormalizedPosition(1); }

void UpdateUserInfo::SubmitUpdateProfile()
{
    // The checks all run before the method returns, so one press reports every problem at once,
    // each with its own toast and marks.
    bool failed = false;
    auto fail = [&](const QString& text, std::initializer_list<CustomOutline*> outlines) {
        failed = true;
        Toast(NotificationType::ERROR, text);
        for (CustomOutline* o : outlines) Mark(o);
    };
    const QString first = view.FirstnameInput.input->Text(), last = view.LastnameInput.input->Text();
    if (first.trimmed().isEmpty()) fail(QStringLiteral("Please enter your first name"), {view.FirstnameInput.outline});
    if (last.trimmed().isEmpty()) fail(QStringLiteral("Please enter your last name"), {view.LastnameInput.outline});
    // A negative entry means the placeholder is still chosen. Its caption is the word Year, which
    // must not be passed on as a year, so an empty string goes to BirthDate instead.
    const int year = ChosenEntry(view.DOBYearDropdown.dropdown);
    const std::optional<QDate> born =
        BirthDate(ChosenEntry(view.DOBMonthDropdown.dropdown), ChosenEntry(view.DOBDayDropdown.dropdown),
                  year < 0 ? QString() : view.DOBYearDropdown.dropdown->CaptionText());
    // The missing result does not tell which picker is at fault, so all three are marked.
    if (!born)
        fail(QStringLiteral("Please enter a valid birth date"),
             {view.DOBMonthDropdown.outline, view.DOBDayDropdown.outline, view.DOBYearDropdown.outline});
    const int gender = ChosenEntry(view.GenderInput.dropdown);
    if (gender < 0) fail(QStringLiteral("Please select a gender"), {view.GenderInput.outline});
    const int purpose = ChosenEntry(view.PurposeInput.dropdown);
    if (purpose < 0) fail(QStringLiteral("Please indicate your purpose for training"), {view.PurposeInput.outline});
    if (failed) return ScrollToTop();

    // Starting from the whole cached record keeps the values of fields that the form does not
    // offer.
    UserInfo info = AccountStorePort::Get().Profile().value_or(UserInfo());
    info.sFirstName = first;
    info.sLastName = last;
    // A missing date has set failed and returned above, so born holds a value here.
    info.DOB = born->toString(QStringLiteral("yyyy-MM-dd"));
    info.Gender = GenderCode(gender);
    info.Purpose = PurposeAt(purpose);
    info.sEmail.clear();  // the service keeps the stored address
    // The lock comes before the task. Without an edit manager SendProfile reaches its unlock
    // without waiting, and a lock set after that would stay on.
    ToggleButtons(false);
    StartTask(SendProfile(std::move(info)));
}

Task UpdateUserInfo::SendProfile(UserInfo info)
{
    DataEditManager* hub = DataEditManager::Instance();
    // Copies the five form fields one by one. The record sent has an empty e-mail, so assigning it
    // whole would wipe the cached address.
    const auto apply = [info](UserInfo& cached) {  // the e-mail stays as it was
        cached.sFirstName = info.sFirstName;
        cached.sLastName = info.sLastName;
        cached.DOB = info.DOB;
        cached.Gender = info.Gender;
        cached.Purpose = info.Purpose;
    };
    // Stays empty when there is no edit manager. The write below captures locals by reference,
    // which holds across the wait because they live in the coroutine's frame.
    std::optional<GenericResponse> reply;
    if (hub)
        reply = co_await AwaitWrite<GenericResponse>([&](auto done) { return EditUser(*hub, info, apply, done); });
    // Unlocking comes before the reply is examined, so each exit below leaves the buttons usable.
    ToggleButtons(true);
    if (!reply) co_return;  // signed out meanwhile
    if (!Accepted(*reply)) {
        Toast(NotificationType::ERROR, reply->Message);
        co_return;
    }
    Toast(NotificationType::SUCCESS, QStringLiteral("Profile information updated successfully"));
    // The inputs already show the saved values, so only the greeting has to be renewed.
    view.TitleWelcomeUsername->SetText(QStringLiteral("Welcome, ") + info.sFirstName.trimmed());
    ScrollToTop();
}

// Checks the new address and starts the write. A rejected address starts no request and reports
// false through the callback at once. A missing input field is read as empty text.
void UpdateUserInfo::SubmitUpdateEmail(std::function<void(bool)> callback)
{
    const QString typed = NewEmailInput ? NewEmailInput->Text() : QString();
    const UserInfo me = AccountStorePort::Get().Profile().value_or(UserInfo());
    QString problem;
    // The format is checked first, so at most one problem is reported. Both addresses are trimmed
    // and lowered for the comparison, so a change in letter case or outer spaces alone counts as
    // the same address.
    if (!ValidationUtils::ValidateEmail(typed)) problem = kInvalidEmail;
    else if (typed.trimmed().toLower() == me.sEmail.trimmed().toLower()) problem = kSameEmail;
    if (!problem.isEmpty()) {
        Toast(NotificationType::ERROR, problem);
        if (NewEmailInput) Mark(Engine::GetComponent<CustomOutline>(NewEmailInput));
        if (callback) callback(false);
        return;
    }
    UserInfo info = me;
    info.sEmail = typed;
    info.Gender.clear();  // the service keeps the stored gender
    StartTask(SendEmail(std::move(info), std::move(callback)));
}

// Gives the popup the Task it expects, but ends as soon as the request has been started. The
// result travels through done, so the end of this task says nothing about success.
Task UpdateUserInfo::EmailSubmitted(std::function<void(bool)> done)
{
    SubmitUpdateEmail(std::move(done));
    co_return;
}

Task UpdateUserInfo::SendEmail(UserInfo info, std::function<void(bool)> callback)
{
    DataEditManager* hub = DataEditManager::Instance();
    const auto apply = [address = info.sEmail](UserInfo& cached) { cached.sEmail = address; };  // the gender stays
    std::optional<GenericResponse> reply;
    if (hub)
        reply = co_await AwaitWrite<GenericResponse>([&](auto done) { return EditUser(*hub, info, apply, done); });
    // With no reply, accepted is false and no toast is shown here, yet the callback still runs
    // with false so that the popup hears the end of the attempt.
    const bool accepted = reply && Accepted(*reply);
    if (reply && !accepted) Toast(NotificationType::ERROR, reply->Message);
    if (accepted) {
        Toast(NotificationType::SUCCESS, QStringLiteral("Email changed successfully"));
        if (NewEmailInput) NewEmailInput->SetText(QString());
        view.EmailInput->SetText(info.sEmail);
        ScrollToTop();
    }
    if (callback) callback(accepted);
}

void UpdateUserInfo::SubmitUpdatePassword(std::function<void(bool)> callback)
{
    // Marks from an earlier attempt go first, so the outlines show only what is wrong this time.
    ResetErrors();
    if (!PasswordPopup) {
        if (callback) callback(false);
        return;
    }
    const PopupChangePasswordView& p = PasswordPopup->view;
    // The texts are copied out now, because the popup may be gone by the time the request ends.
    const QString current = p.CurrentPasswordInput.input->Text();
    const QString next = p.NewPasswordInput.input->Text();
    const QString confirmation = p.NewPasswordConfirmInput.input->Text();
    const PasswordCheck check = CheckPassword(current, next, confirmation);
    if (!check.Passed()) {
        // One failed check can carry several toasts, and they are all shown. The flags below
        // choose the outlines separately from the texts.
        for (const QString& text : check.toasts) Toast(NotificationType::ERROR, text);
        if (check.currentMissing) Mark(p.CurrentPasswordInput.outline);
        if (check.newMissing) Mark(p.NewPasswordInput.outline);
        if (check.confirmMissing) Mark(p.NewPasswordConfirmInput.outline);
        if (check.newAndConfirmWrong) {
            Mark(p.NewPasswordInput.outline);
            Mark(p.NewPasswordConfirmInput.outline);
        }
        if (callback) callback(false);
        return;
    }
    ToggleButtons(false);
    StartTask(SendPassword(current, next, std::move(callback)));
}

// A refusal is the current password not matching; after a request that got no reply the
// runner's own toast has said what happened, and nothing more is claimed.
Task UpdateUserInfo::SendPassword(QString current, QString next, std::function<void(bool)> callback)
{
    using Outcome = DataEditManager::WriteOutcome;
    DataEditManager* hub = DataEditManager::Instance();
    std::optional<Outcome> outcome;
    if (hub)
        outcome = co_await AwaitWrite<Outcome>(
            [&](auto done) { return hub->EditPasswordOutcome(current, next, true, done); });
    ToggleButtons(true);
    // This must come before the refusal branch below, or it would wipe the mark set there.
    ResetErrors();
    // An empty outcome equals neither Success nor Refused, so it changes no field and shows no
    // toast here, and the callback gets false.
    const bool changed = outcome == Outcome::Success;
    if (changed) {
        Toast(NotificationType::SUCCESS, QStringLiteral("Password changed successfully"));
        if (PasswordPopup)
            for (const MemberFieldView* f : {&PasswordPopup->view.CurrentPasswordInput,
                                             &PasswordPopup->view.NewPasswordInput,
                                             &PasswordPopup->view.NewPasswordConfirmInput})
                f->input->SetText(QString());
        ScrollToTop();
    } else if (outcome == Outcome::Refused) {
        Toast(NotificationType::ERROR, QStringLiteral("Your current password does not match"));
        if (PasswordPopup) Mark(PasswordPopup->view.CurrentPasswordInput.outline);
    }
    if (callback) callback(changed);
}

// Uploads the bytes and shows the file at path only once the service has kept the picture. A
// refusal and a missing answer are treated alike: the old image stays and a warning is logged. The
// page's buttons are not locked meanwhile.
Task UpdateUserInfo::SendPicture(QString path, QByteArray bytes)
{
    DataEditManager* hub = DataEditManager::Instance();
    std::optional<bool> kept;
    if (hub) kept = co_await AwaitWrite<bool>([&](auto done) { return hub->EditUserPicture(bytes, done); });
    if (kept.value_or(false)) view.ProfilePicture->SetImage(path);
    else qWarning("Error upload image");
}
