/*
 * Runs the popup that creates or edits a session mode over two pages. InitCreate and InitEdit fill
 * the form; an adaptive mode is saved from page 1, a fixed one goes on to page 2. Submit leads
 * through NextPage or straight to SaveType, which checks the name, locks the buttons and starts
 * SaveTask; that sends the record, unlocks and, on success, hands the modes to the designer and
 * closes the popup. _page and _saving steer these steps, and isAdvanced, read in Awake, decides
 * whether the advanced choice is offered.
 */
#include "programs/sessionmodes/EditSessionType.h"

#include "engine/core/EngineObject.h"
#include "engine/input/Input.h"
#include "engine/widgets/CanvasGroup.h"
#include "programs/designer/ProgramCreationManager.h"
#include "programs/designer/ProgramsStore.h"
#include "programs/sessionmodes/SessionModeCalls.h"
#include "programs/sessionmodes/SessionModeRules.h"
#include "ui/inputs/InputFieldNumber.h"
#include "ui/toasts/ShowToast.h"
#include "ui/visuals/PlayUIAnimation.h"

namespace ProgramManager {

namespace {
constexpr float kToastSeconds = 8;
const QString kPageClip = QStringLiteral("EditSessionAdvancedParams");
const QString kPageClipNonAdvanced = QStringLiteral("EditSessionAdvancedParamsNonAdvanced");
const QString kRowClip = QStringLiteral("EditSessionToggleAdvancedParams");
}  // namespace

// Numbers WholeNumber gives no value for become 0. The last three values are copied unconverted,
// since InitEdit judges by them whether the mode has advanced values.
EditSessionType::SessionType EditSessionType::SessionType::From(const GetOrgProgramsResponseVXe& mode)
{
    SessionType type;
    type.Instance = mode.Instance;
    type.Title = mode.sTitle;
    type.Description = mode.sLDesc;
    type.VXeTemplate = mode.VXeTemplate;
    type.TrialMode = mode.sTrialMode;
    type.Targets = SessionModeRules::WholeNumber(mode.iTargets).value_or(0);
    type.Seconds = SessionModeRules::WholeNumber(mode.fTrialDuration).value_or(0);
    type.Trials = SessionModeRules::WholeNumber(mode.iTrials).value_or(0);
    type.OpticFlow = mode.bOpticFlow;
    type.fAnswerDuration = mode.fAnswerDuration;
    type.fIndexDuration = mode.fIndexDuration;
    type.fSpeedOverride = mode.fSpeedOverride;
    return type;
}

// The base is initialised before the members, so `built.frame` is read before `built` is moved
// into the view.
EditSessionType::EditSessionType(EditSessionTypeView built) : PopupManager(built.frame), view(std::move(built))
{
    view.Title->SetRichText(false);  // a mode's title is the user's own text
    const SessionModeFieldsView& f = view.fields;
    f.DropdownType->onValueChanged.AddListener(this, [this](int value) { ChangeDropdownValue(value); });
    f.IsGuided->onValueChanged.AddListener(this, [this](bool on) { AdaptiveToggleChanged(on); });
    f.IsAdvancedParams->onValueChanged.AddListener(this, [this](bool on) { ToggleAdvancedParams(on); });
    view.BackButton->onClick.AddListener(this, [this] { NextPage(false); });
    view.SaveButton->onClick.AddListener(this, [this] { SubmitFlow(); });
}

void EditSessionType::Awake()
{
    PopupManager::Awake();
    isAdvanced = ProgramsStorePort::Get().IsAdvancedAdmin();
    view.fields.IsUserDefault->onValueChanged.AddListener(this, [this](bool on) {
        if (on == prevIsUserDefaultValue) return;
        for (PlayUIAnimation* row : view.RowAnimations) row->PlayAnim(kRowClip, on);
        prevIsUserDefaultValue = on;
    });
}

void EditSessionType::Update()
{
    PopupManager::Update();
    // Escape is ignored during a save, like the disabled close button, so the popup stays until
    // the reply is in.
    if (IsOpen() && !_saving && Input::GetKeyDown(Qt::Key_Escape)) CancelFlow(false);
}

void EditSessionType::ResetAllFields()
{
    const SessionModeFieldsView& f = view.fields;
    f.Name->SetText({});
    f.Description->SetText({});
    // Set silently, so the type's change handler does not run on a half-reset form; InitCreate
    // calls it afterwards.
    f.DropdownType->SetValueWithoutNotify(0);
    f.IsOpticFlow->SetIsOnWithoutNotify(false);
    // The last type may have hidden this choice, so it is shown again before it is picked.
    f.IsGuided->setVisible(true);
    SessionModeFieldsView::Choose(f.IsGuided);
    view.NextButton->SetText(QStringLiteral("SAVE"));
    view.SaveButton->SetText(QStringLiteral("SAVE"));
    SetSaving(false);
    view.PlayUIAnimation->PlayAnim(kPageClip, true, 0.0f);
    SetPage(1);
    ResetAdvancedValues();
}

void EditSessionType::ResetAdvancedValues()
{
    const SessionModeFieldsView& f = view.fields;
    f.ResetValues();
    if (f.IsAdvancedParams->IsOn())
        for (PlayUIAnimation* row : view.RowAnimations) row->PlayAnim(kRowClip, false);
    SessionModeFieldsView::Choose(f.IsUserDefault);
    ToggleAdvancedParams(false);
    f.AdvancedChoice->setVisible(isAdvanced);
    f.AdvancedRows->setVisible(isAdvanced);
}

// A null designer keeps the one set earlier together with its close action.
void EditSessionType::InitCreate(ProgramCreationManager* designer)
{
    if (designer) {
        programManager = designer;
        // Without this, each opening of the popup would add one more close listener.
        view.CloseButton->onClick.RemoveAllListeners();
        view.CloseButton->onClick.AddListener(this, [this] {
            if (programManager) programManager->CloseSessionType();
        });
    }
    ResetAllFields();
    // Needs the designer set above, whose catalogue gives the first type's description, and must
    // follow the reset, which would clear that text.
    ChangeDropdownValue(0);
    view.Title->SetText(QStringLiteral("New Session"));
    isEditing = false;
    view.TrialsCount->setVisible(false);
}

void EditSessionType::InitEdit(const SessionType& sessionType, ProgramCreationManager* designer)
{
    // Comes first because it resets the form filled in below and sets isEditing to false.
    InitCreate(designer);
    isEditing = true;
    editingSessionType = sessionType;
    const SessionModeFieldsView& f = view.fields;
    view.Title->SetText(sessionType.Title);
    f.Name->SetText(sessionType.Title);
    const bool fixed = SessionModeRules::PopupReadsFixed(sessionType.TrialMode);
    SessionModeFieldsView::Choose(fixed ? f.IsFixed.data() : f.IsGuided.data());
    f.IsOpticFlow->SetIsOnWithoutNotify(sessionType.OpticFlow);
    view.TrialsCount->setVisible(true);
    view.TrialsCount->SetText(QString::number(sessionType.Trials) + " Trials");
    view.SaveButton->SetText(QStringLiteral("SAVE"));
    f.TargetsInput->SetValue(sessionType.Targets);
    f.SecondsInput->SetValue(sessionType.Seconds);
    // The mode carries no flag for the user's choice, so it is worked out from the three values,
    // which are filled in only when it says advanced.
    const bool advanced = SessionModeRules::HasAdvancedValues(sessionType.fIndexDuration, sessionType.fAnswerDuration,
                                                              sessionType.fSpeedOverride);
    ToggleAdvancedParams(advanced);
    SessionModeFieldsView::Choose(advanced ? f.IsAdvancedParams.data() : f.IsUserDefault.data());
    if (advanced) {
        f.IndexTime->SetValue(sessionType.fIndexDuration);
        f.FeedbackTime->SetValue(sessionType.fAnswerDuration);
        f.StartingSpeed->SetValue(sessionType.fSpeedOverride);
    }
    const int option = SessionModeRules::OptionIndexOf(sessionType.VXeTemplate);
    if (option >= 0) {
        f.DropdownType->SetValueWithoutNotify(option);
        ChangeDropdownValue(option);
    }
    // Comes last because ChangeDropdownValue writes the preset's description over the field.
    f.Description->SetText(sessionType.Description);
}

void EditSessionType::ChangeDropdownValue(int value)
{
    const QStringList& options = SessionModeRules::TypeOptions();
    if (value < 0 || value >= options.size()) return;
    const QString type = options[value];
    if (programManager) {
        // A type with no preset empties both texts, so those of the type before do not linger.
        const auto preset = SessionModeRules::FindPreset(programManager->catalogue.OrgVXe, type);
        view.fields.Description->SetText(preset ? preset->sLDesc : QString());
        view.TrialsCount->SetText(preset ? SessionModeRules::TrialsText(*preset) : QString());
    }
    const SessionModeRules::TypeRule rule = SessionModeRules::RuleOf(type);
    // An unknown type keeps the limits of the one before.
    if (rule.known) ChangeFields(rule.adaptiveAllowed, rule.minSeconds, rule.maxSeconds);
}

void EditSessionType::ChangeFields(bool isGuided, int minDuration, int maxDuration)
{
    const SessionModeFieldsView& f = view.fields;
    f.IsGuided->setVisible(isGuided);
    // A type without adaptive mode moves the form to fixed, whose page 1 ends in NEXT. This works
    // one way: a later type that allows adaptive shows the choice again but leaves fixed picked.
    if (!isGuided && f.IsGuided->IsOn()) {
        SessionModeFieldsView::Choose(f.IsFixed);
        view.NextButton->SetText(QStringLiteral("NEXT"));
    }
    f.SecondsInput->SetMin(minDuration);
    f.SecondsInput->SetMax(maxDuration);
}

void EditSessionType::AdaptiveToggleChanged(bool selected)
{
    // Matches NextPage: adaptive saves right from page 1, fixed has a second page.
    view.NextButton->SetText(selected ? QStringLiteral("SAVE") : QStringLiteral("NEXT"));
}

// Makes the rows transparent and takes them out of input instead of hiding them with setVisible;
// FormRecord reads their values either way.
void EditSessionType::ToggleAdvancedParams(bool display)
{
    for (const QPointer<QWidget>& row : view.fields.AdvancedRow) {
        CanvasGroup* group = CanvasGroup::On(row);
        group->SetInteractable(display);
        group->SetBlocksRaycasts(display);
        group->SetAlpha(display ? 1.0f : 0.0f);
    }
}

void EditSessionType::SetPage(int page)
{
    _page = page;
    view.NextButton->setVisible(page == 1);
    view.SaveButton->setVisible(page == 2);
    view.BackButton->setVisible(page == 2);
    // Return presses the shown page's main button.
    SubmitButton = page == 1 ? view.NextButton : view.SaveButton;
}

void EditSessionType::NextPage(bool forward)
{
    // An adaptive mode has no second page, so page and animation stay as they are while the save
    // starts.
    if (forward && view.fields.IsGuided->IsOn()) {
        SaveType();
        return;
    }
    view.PlayUIAnimation->PlayAnim(isAdvanced ? kPageClip : kPageClipNonAdvanced, forward);
    SetPage(forward ? 2 : 1);
    if (forward) ToggleAdvancedParams(view.fields.IsAdvancedParams->IsOn());
}

void EditSessionType::Submit()
{
    if (_page == 1) {
        NextPage(true);
        // PostSubmit is due here only when no save is under way; for a started save SaveTask calls
        // it after the reply.
        if (!_saving) PostSubmit();
        return;
    }
    SaveType();
}

OrgProgramsVXe EditSessionType::FormRecord() const
{
    const SessionModeFieldsView& f = view.fields;
    SessionModeRules::FormState form;
    form.typeText = f.DropdownType->CaptionText().toUpper();
    // isHidden looks at the field's own state; isVisible would also be false for a field inside a
    // hidden parent, and its choice would then count as not shown.
    form.adaptiveShown = !f.IsGuided->isHidden();
    form.adaptiveOn = f.IsGuided->IsOn();
    form.opticShown = !f.IsOpticFlow->isHidden();
    form.opticOn = f.IsOpticFlow->IsOn();
    form.userDefault = f.IsUserDefault->IsOn();
    form.name = f.Name->Text();
    form.description = f.Description->Text();
    // The cast drops a fraction: 12.7 becomes 12.
    form.targets = int(f.TargetsInput->GetValue());
    form.seconds = int(f.SecondsInput->GetValue());
    form.indexDuration = f.IndexTime->GetValue();
    form.answerDuration = f.FeedbackTime->GetValue();
    form.speedOverride = f.StartingSpeed->GetValue();
    return SessionModeRules::Record(form);
}

void EditSessionType::SaveType()
{
    const QString instance = isEditing ? editingSessionType.Instance : QString();
    if (!SessionModeRules::IsValidName(view.fields.Name->Text())) {
        Toasts::Show(NotificationType::ERROR, SessionModeRules::NameErrorText, kToastSeconds);
        PostSubmit();
        return;
    }
    // Set before the task starts, so Submit sees the save under way and a reply that comes at once
    // is not followed by a late lock.
    SetSaving(true);
    StartTask(SaveTask(FormRecord(), instance));
}

void EditSessionType::SetSaving(bool saving)
{
    _saving = saving;
    view.LoaderBase->setVisible(saving);
    view.LoaderAdvanced->setVisible(saving);
    view.SaveButton->SetInteractable(!saving);
    view.NextButton->SetInteractable(!saving);
    view.CloseButton->SetInteractable(!saving);
}

// Record and id are taken by value because the coroutine outlives SaveType's locals while it
// waits.
Task EditSessionType::SaveTask(OrgProgramsVXe record, QString instance)
{
    SessionModeCalls::SaveReply reply;
    if (DataEditManager* hub = DataEditManager::Instance())
        reply = co_await SessionModeCalls::Save(*hub, std::move(record), instance);
    SessionModeCalls::SaveOutcome outcome = SessionModeCalls::Read(std::move(reply));
    // Unlocked whatever the outcome, so a failed save leaves the popup open with the form filled
    // for another try.
    SetSaving(false);
    PostSubmit();
    if (!outcome.ok) {
        Toasts::Show(NotificationType::ERROR, outcome.message, kToastSeconds);
        co_return;
    }
    // No success toast: the wizard shows the saved mode in its palettes and groups.
    if (!programManager) co_return;
    programManager->OnSaveVXe(std::move(outcome.modes), instance, true, true);
    programManager->CloseSessionType();
}

}  // namespace ProgramManager
