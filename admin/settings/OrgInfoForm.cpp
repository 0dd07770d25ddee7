/*
 * Fills the settings page from the cached organisation record, checks what was entered and sends
 * it through DataEditManager. ResetFields builds listPrograms and listGroups in the same order as
 * the dropdown entries, and SubmitForm uses the chosen positions to find the identifiers to send.
 * Save then runs as a task with _saving blocking a second submit, and the cached record changes
 * only after the write succeeds. Pictures take a separate path that neither sets nor checks
 * _saving.
 */
#include "admin/settings/OrgInfoForm.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/popups/MemberLists.h"
#include "core/edit/DataEditManager.h"
#include "core/edit/WriteAwait.h"
#include "ui/toasts/ShowToast.h"

#include <algorithm>

namespace {
void ErrorToast(const QString& text) { Toasts::Show(NotificationType::ERROR, text, 8); }
}

// Spaces around the number are ignored, so " 12 " gives 12, while empty text, "12.5" or a value
// too large for int gives nothing.
std::optional<int> OrgInfoForm::WholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The decimal sign follows the culture: "0,75" is 0.75 where the comma is the decimal separator.
// Text that doesn't parse gives nothing rather than 0.
std::optional<float> OrgInfoForm::Threshold(const QString& text, const QLocale& culture)
{
    bool ok = false;
    const float value = culture.toFloat(text.trimmed(), &ok);
    return ok ? std::optional<float>(value) : std::nullopt;
}

void OrgInfoForm::Awake()
{
    view.SubmitButton->onClick.AddListener(this, [this] { SubmitForm(); });
    const auto listen = [this](ProfilePicture* frame) {
        // Earlier listeners on the frame are dropped, so one chosen picture leads to one upload;
        // both frames share the same handler.
        frame->OnImageSelected.RemoveAllListeners();
        frame->OnImageSelected.AddListener(
            this, [this](const QString& path, const QByteArray& bytes) { ProfilePictureSelected(path, bytes); });
    };
    if (view.ProfilePicture) listen(view.ProfilePicture);
    if (view.MenuProfilePic) listen(view.MenuProfilePic);
    else qWarning("MenuProfilePic is not set.");
}

void OrgInfoForm::ProfilePictureSelected(const QString& path, const QByteArray& bytes)
{
    StartTask(SavePicture(path, bytes));
}

// The path and bytes are taken by value because the coroutine outlives the call that started it,
// and references to the caller's data could dangle after the first suspension.
Task OrgInfoForm::SavePicture(QString path, QByteArray bytes)
{
    DataEditManager* hub = DataEditManager::Instance();
    std::optional<bool> saved;
    if (hub) saved = co_await AwaitWrite<bool>([&](auto done) { return hub->EditOrgPicture(bytes, done); });
    // An empty result covers a missing hub as well as a write that gave no answer; false is a
    // refusal. In each case the frames keep their present picture.
    if (!saved || !*saved) {
        qWarning("Error upload org image");  // the hub has said why
        co_return;
    }
    for (ProfilePicture* frame : {view.ProfilePicture.data(), view.MenuProfilePic.data()})
        if (frame) frame->SetImage(path);
}

void OrgInfoForm::OnEnable() { ResetFields(); }

void OrgInfoForm::ResetFields()
{
    _saving = false;  // a save cut short by leaving the page gives the form back
    view.LoaderIcon->setVisible(false);
    view.SubmitButton->SetInteractable(true);
    const std::optional<OrgInfoData> org = OrgSettingsStorePort::Get().OrganizationInfo();
    // A missing record or missing details falls back to default details, so the fields are still
    // reset instead of keeping old text.
    const OrgInfoDetails details = org && org->OrgDetails ? *org->OrgDetails : OrgInfoDetails{};
    view.InputName.input->SetText(details.OrgName);

    // Title order, filed under the sections of their category; the last program that matches
    // the default is chosen, else the first (nothing without programs).
    listPrograms = org ? MemberLists::Programs(*org) : std::vector<OrgInfoProgram>{};
    DropdownCategory* programs = view.DefaultProgram.dropdown;
    programs->ClearItems();
    programs->SetItems(MemberLists::ProgramChoices(listPrograms));
    // The position found in listPrograms is used directly as the dropdown's index, so the list and
    // the choices must keep the same order.
    programs->SelectItem(MemberLists::DefaultEntry(listPrograms, details.DefaultVXpInstance));

    // Read before the list is refilled, since the fallback below needs the earlier choice.
    const int groupBefore = MemberFormItems::ChosenEntry(view.DefaultGroup.dropdown);
    listGroups = org ? org->OrgGroups : std::vector<OrgInfoGroup>{};
    // Groups with equal names keep the record's order. The comparison is case-sensitive, so "Zeta"
    // comes before "alpha".
    std::stable_sort(listGroups.begin(), listGroups.end(),
                     [](const OrgInfoGroup& a, const OrgInfoGroup& b) { return a.GroupName < b.GroupName; });
    QStringList groups;
    int group = -1;
    for (std::size_t i = 0; i < listGroups.size(); ++i) {
        groups << listGroups[i].GroupName;
        // The first match wins, should an identifier occur twice.
        if (group < 0 && listGroups[i].Instance == details.DefaultGroupId) group = int(i);
    }
    MemberFormItems::FillList(view.DefaultGroup.dropdown, QStringLiteral("Select a group"), groups);
    // Without a match the choice stays where it was.
    const int kept = group >= 0 ? group : (groupBefore < int(listGroups.size()) ? groupBefore : -1);
    // With no match, an earlier choice of 2 is kept if there are three groups, but becomes -1, no
    // choice, if only two remain. The kept value is a position, so after a reload it may point to
    // a different group.
    MemberFormItems::ChooseEntry(view.DefaultGroup.dropdown, kept);

    view.DefaultTarget->SetValue(details.DefaultTarget);
    view.DefaultThreshold->SetValue(details.DefaultThreshold);
    view.DefaultTrialDuration->SetValue(details.DefaultTrialDuration);
    view.IsOptInLeaderboard->SetIsOnWithoutNotify(details.IsOptInLeaderboard);
    RemoveOutlines();
}

void OrgInfoForm::RemoveOutlines()
{
    for (CustomOutline* outline : {view.InputName.outline.data(), view.DefaultProgram.outline.data(),
                                   view.DefaultGroup.outline.data(), view.TargetOutline.data(),
                                   view.ThresholdOutline.data(), view.TrialDurationOutline.data()})
        if (outline) outline->RemoveColorOverride();
}

void OrgInfoForm::SubmitForm()
{
    if (_saving) return;
    bool valid = true;
    // Records the failure without returning, so one attempt marks and reports all the invalid
    // fields together.
    const auto fail = [&](CustomOutline* outline, const QString& text) {
        valid = false;
        if (outline) outline->OverrideColor(ErrorColor);
        ErrorToast(text);
    };
    const QString name = view.InputName.input->Text();
    // Only the check trims: "  Abc " counts as 3 characters and fails, while "Acme " passes and is
    // saved with its trailing space.
    if (name.trimmed().size() < 4) fail(view.InputName.outline, NameErrorText);
    const int program = view.DefaultProgram.dropdown->SelectedIndex;
    // The negative test must come first, because -1 cast to size_t would become a huge number.
    // Passing here is also what makes the indexing of listPrograms below valid.
    if (program < 0 || std::size_t(program) >= listPrograms.size()) fail(view.DefaultProgram.outline, ProgramErrorText);
    const int group = MemberFormItems::ChosenEntry(view.DefaultGroup.dropdown);
    if (group < 0 || std::size_t(group) >= listGroups.size()) fail(view.DefaultGroup.outline, GroupErrorText);
    const std::optional<int> target = WholeNumber(view.DefaultTarget->Answer->Text());
    if (!target || *target <= 0) fail(view.TargetOutline, TargetErrorText);
    // Parsed with the default locale. Both bounds are allowed, so 0.5 and 5 pass while 0.45 and
    // 5.05 fail.
    const std::optional<float> threshold = Threshold(view.DefaultThreshold->Answer->Text());
    if (!threshold || *threshold < 0.5f || *threshold > 5.0f) fail(view.ThresholdOutline, ThresholdErrorText);
    const std::optional<int> duration = WholeNumber(view.DefaultTrialDuration->Answer->Text());
    if (!duration || *duration <= 0) fail(view.TrialDurationOutline, TrialDurationErrorText);
    if (!valid) return;  // outlines of earlier attempts stay until the field passes a save

    RemoveOutlines();
    SavedOrgSettings settings;
    settings.OrgName = name;  // as typed
    settings.DefaultVXpInstance = listPrograms[std::size_t(program)].Instance;
    settings.DefaultGroupId = listGroups[std::size_t(group)].Instance;
    settings.DefaultGroupName = listGroups[std::size_t(group)].GroupName;
    settings.DefaultTarget = *target;
    settings.DefaultThreshold = *threshold;
    settings.DefaultTrialDuration = *duration;
    settings.IsOptInLeaderboard = view.IsOptInLeaderboard->IsOn();
    // Set before the task starts, so a second submit returns at the top even if the write finishes
    // later.
    _saving = true;
    view.SubmitButton->SetInteractable(false);
    view.LoaderIcon->setVisible(true);
    StartTask(Save(std::move(settings)));
}

// A refusal or a failed request only gives the form back (the runner has toasted a failure).
Task OrgInfoForm::Save(SavedOrgSettings settings)
{
    DataEditManager* hub = DataEditManager::Instance();
    std::optional<bool> saved;
    if (hub)
        saved = co_await AwaitWrite<bool>([&](auto done) {
            // The lambda refers to settings by reference, which holds across the wait because the
            // coroutine's own frame keeps them.
            return hub->EditOrgInformation(settings.OrgName, settings.DefaultGroupId, settings.DefaultVXpInstance,
                                           settings.DefaultTarget, settings.DefaultThreshold,
                                           settings.DefaultTrialDuration, settings.IsOptInLeaderboard, done);
        });
    // The form is released before the result is examined, so success, refusal and a missing hub
    // all leave it usable.
    _saving = false;
    view.SubmitButton->SetInteractable(true);
    view.LoaderIcon->setVisible(false);
    if (!saved || !*saved) co_return;
    // Uses the values that were sent, not the fields, which may have been edited while the write
    // was running.
    OrgSettingsStorePort::Get().KeepSavedSettings(settings);
    Toasts::Show(NotificationType::SUCCESS, SavedText, 8);
}
