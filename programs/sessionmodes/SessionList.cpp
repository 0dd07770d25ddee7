/*
 * Runs the session-mode page: it fills two row lists from the designer's catalogue, shows one mode
 * at a time in a form, and sends saves and deletes to the service. RenderList drops the selection
 * and rebuilds the rows, while RefreshRows rebuilds the rows alone. A row click goes through
 * OnSessionToggle to FillEdit, which fills the form first and then sets what may be used from
 * _editable, _isAdaptiveAvailable and _deleteAllowed. Save and Delete start coroutines on the data
 * store; when these succeed they hand the new modes to the designer, mark the orders stale and
 * draw the lists again. _selectionCounter tells a finished save whether the form was filled again
 * while it ran.
 */
#include "programs/sessionmodes/SessionList.h"

#include "core/net/ApiFailureToasts.h"
#include "engine/core/WhileAlive.h"
#include "engine/widgets/CanvasGroup.h"
#include "programs/designer/ProgramCreationManager.h"
#include "programs/designer/ProgramsStore.h"
#include "programs/sessionmodes/SessionModeCalls.h"
#include "programs/sessionmodes/SessionModeFields.h"
#include "ui/dropdowns/DropdownAction.h"
#include "ui/inputs/InputFieldNumber.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/toasts/ShowToast.h"
#include "ui/tooltips/TooltipHoverItem.h"

namespace ProgramManager {

namespace {
constexpr float kToastSeconds = 8;

void Toast(NotificationType type, const QString& text) { Toasts::Show(type, text, kToastSeconds); }

// Switches a whole block of fields at once: when off, it takes no input, lets clicks through and
// is drawn at offAlpha, but keeps its place in the layout.
void SetGroup(QWidget* group, bool on, float offAlpha)
{
    CanvasGroup* canvas = CanvasGroup::On(group);
    canvas->SetInteractable(on);
    canvas->SetBlocksRaycasts(on);
    canvas->SetAlpha(on ? 1.0f : offAlpha);
}
}  // namespace

void SessionRow::Init(const VXePtr& mode, std::function<void(const VXePtr&)> onSelect)
{
    VXe = mode;
    _title->SetText(mode->sTitle);
    _targetDuration->SetText(SessionModeRules::TargetDurationText(*mode));
    // A row can be filled again for another mode, so the old listener has to go first; otherwise
    // one click would also select the mode the row showed before.
    _button->onClick.RemoveAllListeners();
    _button->onClick.AddListener([onSelect = std::move(onSelect), mode] {
        if (onSelect) onSelect(mode);
    });
    // Every fill starts unselected, so a caller that wants the mark must call Select after Init,
    // as RenderVXeList does.
    Select(false);
}

void SessionRow::Select(bool selected)
{
    _outline->setVisible(selected);
    _icon->setVisible(selected);
}

SessionList::SessionList(SessionListView built, ProgramCreationManager* designer)
    : view(std::move(built)), _designer(designer)
{
    // Names and descriptions are the users' own texts: shown as typed, never as markup.
    view._formHeading->SetRichText(false);
}

// The first enable sets the page up; each later one only marks the orders stale, so that the lists
// are read from the catalogue again, and closes an open form through RenderList.
void SessionList::OnEnable()
{
    if (!_hasRenderedOnce) {
        SetUp();
        return;
    }
    _ordersStale = true;
    RenderList();
}

// Runs once, guarded by _hasRenderedOnce, because a second run would add every listener again. The
// administrator flag is read here only, so a change of role while the page lives is not picked up.
void SessionList::SetUp()
{
    _advancedAdmin = ProgramsStorePort::Get().IsAdvancedAdmin();
    _ordersStale = true;
    RenderList();
    _hasRenderedOnce = true;

    view._sortByDropdown->onValueChanged.AddListener(this, [this](int) { RenderList(); });
    view._search->onValueChanged.AddListener(this, [this](const QString&) { RenderList(); });
    view._dropdownType->onValueChanged.AddListener(this, [this](int value) { ChangeDropdownValue(value); });
    view._saveButton->onClick.AddListener(this, [this] { Save(); });
    view._deleteButton->onClick.AddListener(this, [this] { Delete(); });
    view._closeButton->onClick.AddListener(this, [this] { ClearEdit(); });
    view._createButton->onClick.AddListener(this, [this] {
        // Clearing first removes the row marks and _selected, which FillEdit does not touch. Save
        // would otherwise still have an earlier selection at hand while a new mode is on the form.
        ClearEdit();
        FillEdit(nullptr);
    });
    view._usedInButton->onClick.AddListener(this, [this] { view._usedInMenu->SwitchTogglePanel(); });
    view._isFixed->onValueChanged.AddListener(this, [this](bool on) { ToggleBaseParams(on); });
    view._isAdvancedParams->onValueChanged.AddListener(this, [this](bool on) { ToggleAdvancedParams(on); });

    for (const QPointer<QWidget>& part : view._advancedAdminParams) part->setVisible(_advancedAdmin);
    ClearEdit();
}

void SessionList::RenderList()
{
    ClearEdit();
    RefreshRows();
}

void SessionList::RefreshRows()
{
    if (!_designer) return;
    const CatalogueModel& catalogue = _designer->catalogue;
    // The orders are rebuilt from the catalogue only when it may have changed; a new sort or
    // search text just selects again from what they already hold. Without a designer the function
    // returns earlier and the flag stays set for the next call.
    if (_ordersStale) {
        _customOrder.Reset(catalogue.Data.VXe, false);
        _defaultOrder.Reset(catalogue.Data.VXePreset, true);
        _ordersStale = false;
    }
    const int sort = view._sortByDropdown->Value();
    const QString search = view._search->Text();
    _customShown = _customOrder.Select(sort, search);
    _defaultShown = _defaultOrder.Select(sort, search);
    RenderVXeList(_customShown, view._customRows);
    RenderVXeList(_defaultShown, view._defaultRows);
    view._customEmpty->setVisible(_customShown.empty());
}

void SessionList::RenderVXeList(const std::vector<VXePtr>& shown, ListRows<SessionRow>& rows)
{
    // A windowed list fills its rows as they come into sight, so each row asks for the
    // selection then. The list keeps this function in the view this controller holds, so it
    // never outlives the controller.
    const auto select = WhileAlive(this, [this](const VXePtr& mode) { OnSessionToggle(mode); });
    rows.Fill(shown, [this, select](SessionRow& row, const VXePtr& mode) {
        row.Init(mode, select);
        row.Select(IsSelected(mode));
    });
}

bool SessionList::IsSelected(const VXePtr& mode) const
{
    // A save replaces the records, so a selection made before it is known by its Instance
    // (and kind: a preset and an organisation mode may share one).
    return _selected && mode &&
           (_selected == mode || (_selected->Instance == mode->Instance && _selected->IsDefault == mode->IsDefault));
}

void SessionList::OnSessionToggle(const VXePtr& mode)
{
    // Compares pointers, not Instances: a second click on the same record keeps what was typed,
    // while a record replaced by a save counts as new and fills the form again.
    if (!mode || mode == _selected) return;
    _selected = mode;
    for (const ListRows<SessionRow>* rows : {&view._customRows, &view._defaultRows})
        for (int i = 0; i < rows->Count(); ++i)
            if (SessionRow* row = rows->At(i)) row->Select(IsSelected(row->VXe));
    FillEdit(mode);
}

// Leaves _selectionCounter alone: closing the form is not a new fill, so a save still running
// afterwards counts as belonging to the current one.
void SessionList::ClearEdit()
{
    _selected = nullptr;
    for (const ListRows<SessionRow>* rows : {&view._customRows, &view._defaultRows})
        for (int i = 0; i < rows->Count(); ++i)
            if (SessionRow* row = rows->At(i)) row->Select(false);
    view._usedInMenu->TogglePanel(false);
    view._closeButton->setVisible(false);
    view._form->setVisible(false);
    view._noSelection->setVisible(true);
}

void SessionList::SetUsedIn(const GetOrgProgramsResponseVXe* mode)
{
    _usedInText = mode ? SessionModeRules::UsedInText(*mode) : SessionModeRules::NewSessionModeText;
    view._usedInText->SetText(_usedInText);
}

void SessionList::FillUsedInMenu(const GetOrgProgramsResponseVXe* mode)
{
    std::vector<std::pair<QString, QString>> programs;
    // Walks the catalogue's programs rather than the mode's own list, so entries follow catalogue
    // order and an Instance without a program is left out. If the mode names A, B and C and the
    // catalogue holds C and A, the menu shows C, then A. A null mode empties the menu.
    if (mode && _designer)
        for (const ProgramPtr& program : _designer->catalogue.Data.VXp)
            if (std::find(mode->UsedInVXp.begin(), mode->UsedInVXp.end(), program->Instance) != mode->UsedInVXp.end())
                programs.emplace_back(program->sTitle, program->Instance);
    // Entries by Instance: two programs of one title still open their own previews.
    view._usedInMenu->Fill<QString>(programs, WhileAlive(this, [this](const QString& instance) {
                                        if (_designer) _designer->ShowPreviewProgram(_designer->catalogue.FindProgram(instance));
                                    }));
}

void SessionList::FillEdit(const VXePtr& vxe)
{
    // Raised before anything is filled, so a save started on the previous fill sees a different
    // number when it returns and leaves this form alone.
    ++_selectionCounter;
    view._usedInMenu->TogglePanel(false);
    if (vxe) FillExisting(vxe);
    else FillNew();
    // Must follow the fill: visibility here depends on which toggles are on and on
    // _isAdaptiveAvailable, both of which the fill sets.
    ToggleInputs(_editable);
    ApplyFillState();
    view._closeButton->setVisible(true);
    view._form->setVisible(true);
    view._noSelection->setVisible(false);
}

void SessionList::FillNew()
{
    _isEditing = false;
    _editable = _advancedAdmin;
    view._formHeading->SetText(QStringLiteral("New session mode"));
    view._name->SetText({});
    view._description->SetText({});
    view._dropdownType->SetValueWithoutNotify(0);
    // Called directly because the value was set without notifying. It also writes the description
    // and the used-in text of the type's preset; the description stays as a starting text, and the
    // used-in text is replaced just below.
    ChangeDropdownValue(0);
    SetUsedIn(nullptr);
    FillUsedInMenu(nullptr);
    view._isOpticFlow->SetIsOnWithoutNotify(false);
    _isAdaptiveAvailable = true;
    view._isAdaptive->setVisible(true);
    view._isAdaptive->SetIsOn(true);
    ToggleBaseParams(false);
    view._indexTime->SetValue(2.5);
    view._feedbackTime->SetValue(3);
    view._startingSpeed->SetValue(1);
    view._targets->SetValue(0);
    view._seconds->SetValue(0);
    view._isUserDefault->SetIsOn(true);
    ToggleAdvancedParams(false);
    // A new mode has nothing to delete.
    _deleteAllowed = false;
    _deleteReason.clear();
}

void SessionList::FillExisting(const VXePtr& vxe)
{
    _isEditing = true;
    // Set before the type is applied, since ChangeFields reads _editable to decide whether the
    // adaptive toggle shows.
    _editable = _advancedAdmin && !vxe->IsDefault;
    view._formHeading->SetText(vxe->sTitle);
    view._name->SetText(vxe->sTitle);
    const int option = SessionModeRules::OptionIndexOf(vxe->VXeTemplate);
    if (option >= 0) {
        view._dropdownType->SetValueWithoutNotify(option);
        // Comes before the description, the used-in text and the seconds: it overwrites the first
        // two with the preset's and sets the limits for the third. Moved below them, it would
        // replace the mode's own texts.
        ChangeDropdownValue(option);
    }
    view._description->SetText(vxe->sLDesc);
    SetUsedIn(vxe.get());
    FillUsedInMenu(vxe.get());

    const bool guided = SessionModeRules::IsGuidedType(vxe->VXeTemplate);
    const bool fixed = SessionModeRules::ListReadsFixed(vxe->VXeTemplate, vxe->sTrialMode);
    view._isOpticFlow->SetIsOnWithoutNotify(vxe->bOpticFlow);
    SessionModeFieldsView::Choose(fixed ? view._isFixed.data() : view._isAdaptive.data());
    _isAdaptiveAvailable = guided;
    view._isAdaptive->setVisible(guided);
    ToggleBaseParams(fixed);

    view._indexTime->SetValue(vxe->fIndexDuration);
    view._feedbackTime->SetValue(vxe->fAnswerDuration);
    view._startingSpeed->SetValue(vxe->fSpeedOverride);
    if (const auto targets = SessionModeRules::WholeNumber(vxe->iTargets)) view._targets->SetValue(*targets);
    if (const auto seconds = SessionModeRules::WholeNumber(vxe->fTrialDuration)) view._seconds->SetValue(*seconds);
    const bool advanced =
        SessionModeRules::HasAdvancedValues(vxe->fIndexDuration, vxe->fAnswerDuration, vxe->fSpeedOverride);
    SessionModeFieldsView::Choose(advanced ? view._isAdvancedParams.data() : view._isUserDefault.data());
    ToggleAdvancedParams(advanced);

    // The first case that fits gives the tooltip: a preset used in programs is reported as a
    // default mode, not as assigned. A mode that is unused but not editable cannot be deleted
    // either, and shows no reason.
    if (vxe->IsDefault) {
        _deleteAllowed = false;
        _deleteReason = QStringLiteral("Cannot delete default session modes");
    } else if (!vxe->UsedInVXp.empty()) {
        _deleteAllowed = false;
        _deleteReason = QStringLiteral("Cannot delete when assigned to programs");
    } else {
        // Deleting is changing: only on a form this user may edit.
        _deleteAllowed = _editable;
        _deleteReason.clear();
    }
}

// Applies a type, whether picked by the user or set by a fill. Picking one replaces the typed
// description with the preset's, or empties it when there is no preset. An index outside the
// options changes nothing, and an unknown rule leaves the toggles and the limits of the seconds as
// they were.
void SessionList::ChangeDropdownValue(int value)
{
    const QStringList& options = SessionModeRules::TypeOptions();
    if (value < 0 || value >= options.size()) return;
    const QString type = options[value];
    const VXePtr preset = _designer ? SessionModeRules::FindPreset(_designer->catalogue.OrgVXe, type) : nullptr;
    view._description->SetText(preset ? preset->sLDesc : QString());
    SetUsedIn(preset.get());
    const SessionModeRules::TypeRule rule = SessionModeRules::RuleOf(type);
    if (rule.known) ChangeFields(rule.adaptiveAllowed, rule.minSeconds, rule.maxSeconds);
}

void SessionList::ChangeFields(bool isGuided, int minDuration, int maxDuration)
{
    _isAdaptiveAvailable = isGuided;
    view._isAdaptive->setVisible(isGuided && (_editable || view._isAdaptive->IsOn()));
    // A type without adaptive mode must not keep that toggle on while it is hidden, so the choice
    // moves to fixed.
    if (!isGuided && view._isAdaptive->IsOn()) SessionModeFieldsView::Choose(view._isFixed);
    view._seconds->SetMin(minDuration);
    view._seconds->SetMax(maxDuration);
}

void SessionList::ToggleBaseParams(bool isOn) { SetGroup(view._baseParams, isOn, DisabledGroupAlpha); }

void SessionList::ToggleAdvancedParams(bool isOn) { SetGroup(view._advancedParams, isOn, DisabledGroupAlpha); }

void SessionList::ToggleInputs(bool isInteractable)
{
    view._name->SetInteractable(isInteractable);
    view._description->SetInteractable(isInteractable);
    view._dropdownType->SetInteractable(isInteractable);
    for (InputFieldNumber* field : {view._targets.data(), view._seconds.data(), view._indexTime.data(),
                                    view._feedbackTime.data(), view._startingSpeed.data()})
        field->SetInteractable(isInteractable);
    for (Toggle* toggle : {view._isOpticFlow.data(), view._isAdaptive.data(), view._isFixed.data(),
                           view._isUserDefault.data(), view._isAdvancedParams.data()})
        toggle->SetInteractable(isInteractable);
    view._nameEditIcon->setVisible(isInteractable);
    // A read-only form shows only the chosen toggle of each pair; optic flow always shows.
    view._isAdaptive->setVisible(_isAdaptiveAvailable && (isInteractable || view._isAdaptive->IsOn()));
    view._isFixed->setVisible(isInteractable || view._isFixed->IsOn());
    view._isUserDefault->setVisible(isInteractable || view._isUserDefault->IsOn());
    view._isAdvancedParams->setVisible(isInteractable || view._isAdvancedParams->IsOn());
}

void SessionList::SetDeleteState(bool interactable, const QString& tooltip)
{
    view._deleteButton->SetInteractable(interactable);
    CanvasGroup::On(view._deleteButton)->SetAlpha(interactable ? 1.0f : DisabledGroupAlpha);
    view._deleteTooltip->Text = tooltip;
}

void SessionList::ApplyFillState()
{
    SetDeleteState(_deleteAllowed, _deleteReason);
    view._saveButton->SetInteractable(_editable);
    view._closeButton->SetInteractable(true);
}

// Only the way into the busy state touches the buttons. Passing false just hides the loader;
// ApplyFillState gives the buttons back, because it knows what the current fill allows.
void SessionList::SetBusy(bool busy)
{
    view._loader->setVisible(busy);
    if (!busy) return;
    view._saveButton->SetInteractable(false);
    view._closeButton->SetInteractable(false);
    SetDeleteState(false, _deleteReason);
}

OrgProgramsVXe SessionList::FormRecord() const
{
    SessionModeRules::FormState form;
    form.typeText = view._dropdownType->CaptionText();
    // isHidden reports the widget's own hidden flag, whereas isVisible would also be false when a
    // parent is hidden. The record therefore comes out the same when the page itself is off
    // screen.
    form.adaptiveShown = !view._isAdaptive->isHidden();
    form.adaptiveOn = view._isAdaptive->IsOn();
    form.opticShown = !view._isOpticFlow->isHidden();
    form.opticOn = view._isOpticFlow->IsOn();
    form.userDefault = view._isUserDefault->IsOn();
    form.name = view._name->Text();
    form.description = view._description->Text();
    // The conversion drops any fraction: 12.7 becomes 12.
    form.targets = int(view._targets->GetValue());
    form.seconds = int(view._seconds->GetValue());
    form.indexDuration = view._indexTime->GetValue();
    form.answerDuration = view._feedbackTime->GetValue();
    form.speedOverride = view._startingSpeed->GetValue();
    return SessionModeRules::Record(form);
}

void SessionList::Save()
{
    if (!_editable) return;
    // Empty for a new mode; otherwise the Instance of the mode being changed. SaveTask passes it
    // on to both the service and the designer.
    const QString instance = _isEditing && _selected ? _selected->Instance : QString();
    if (!SessionModeRules::IsValidName(view._name->Text())) {
        Toast(NotificationType::ERROR, SessionModeRules::NameErrorText);
        return;
    }
    SetBusy(true);
    // On the data store: leaving the page meanwhile must not lose what the service saved.
    ProgramsStorePort::Get().RunTask(SaveTask(FormRecord(), instance, _selectionCounter));
}

Task SessionList::SaveTask(OrgProgramsVXe record, QString instance, int counter)
{
    co_await EndWith(this);
    SessionModeCalls::SaveReply reply;
    if (DataEditManager* hub = DataEditManager::Instance())
        reply = co_await SessionModeCalls::Save(*hub, std::move(record), instance);
    SessionModeCalls::SaveOutcome outcome = SessionModeCalls::Read(std::move(reply));
    view._loader->setVisible(false);
    // If the save began at counter 4 and another row was opened meanwhile, the counter is now 5.
    // The buttons then belong to the newer fill and are not reset here.
    const bool sameFill = counter == _selectionCounter;
    if (sameFill) ApplyFillState();
    if (!outcome.ok) {
        Toast(NotificationType::ERROR, outcome.message);
        co_return;
    }
    Toast(NotificationType::SUCCESS, QStringLiteral("The session has been saved."));
    // Goes before the rows are drawn, since RefreshRows reads the designer's catalogue.
    if (_designer) _designer->OnSaveVXe(std::move(outcome.modes), instance, true, false);
    _ordersStale = true;
    if (sameFill) {
        RenderList();
        co_return;
    }
    // The form was filled again meanwhile: the rows follow the saved mode, the newer form and
    // what was typed into it stay.
    RefreshRows();
}

void SessionList::Delete()
{
    if (!_deleteAllowed || !_selected) return;
    // Copied now, so the confirmed delete concerns the mode the question was asked about, even if
    // the selection changes while the popup is open.
    const QString instance = _selected->Instance;
    view._popupConfirm->ShowPopup(QStringLiteral("ARE YOU SURE YOU WANT TO DELETE THIS SESSION MODE?"),
                                  WarningColor::Yellow, QStringLiteral("YES, DELETE IT"), false, true, nullptr);
    // The popup is used again for each delete. A listener left from a cancelled question would
    // otherwise delete that earlier mode too on the next confirmation.
    view._popupConfirm->OnContinue.RemoveAllListeners();
    view._popupConfirm->OnContinue.AddListener(this, [this, instance] {
        SetBusy(true);
        ProgramsStorePort::Get().RunTask(DeleteTask(instance));
    });
}

Task SessionList::DeleteTask(QString instance)
{
    co_await EndWith(this);
    SessionModeCalls::DeleteReply reply;
    if (DataEditManager* hub = DataEditManager::Instance())
        reply = co_await SessionModeCalls::Delete(*hub, instance);
    view._loader->setVisible(false);
    ApplyFillState();
    // An empty reply, which is also what remains when there is no DataEditManager, is tested
    // before its first element, the success flag, is read. Either failure leaves the form and the
    // lists as they are.
    if (!reply || !std::get<0>(*reply)) {
        Toast(NotificationType::ERROR, ApiFailureToasts::GenericText);
        co_return;
    }
    Toast(NotificationType::SUCCESS, QStringLiteral("The session mode has been deleted."));
    if (_designer) _designer->OnSaveVXe(std::move(std::get<1>(*reply)), instance, false, false);
    _ordersStale = true;
    ClearEdit();
    RenderList();
}

}  // namespace ProgramManager
