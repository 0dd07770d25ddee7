/*
 * Runs the end of a session as a sequence of steps and then sends the recorded data. Show calls
 * Init, which fixes the questionnaires for this run, hands the captured data to the recorder for
 * formatting and opens step 0. SetStep draws the results or a page, and a step past the last one
 * submits through SaveEAD. OnSubmitted then either refreshes the data and returns to the
 * dashboard, or unlocks the controls and offers the failure popup. The page list is rebuilt from
 * the same three questionnaires wherever it is needed, so step numbers, answers and offsets agree.
 */
#include "session/wizards/PostTraining.h"

#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "session/questionnaires/EADAnswerList.h"
#include "session/wizards/PostTrainingStore.h"
#include "session/wizards/WizardStore.h"
#include "training/recording/RecordedDataManager.h"
#include "training/results/TrainingResults.h"
#include "training/results/TrainingResultsView.h"
#include "training/submission/FailedSessionSubmitView.h"
#include "training/submission/KeepSessionAndSignOut.h"
#include "training/submission/PopupHandleFailedSessionSubmit.h"
#include "ui/builder/Builder.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/popups/PopupComment.h"
#include "ui/popups/PopupCommentView.h"
#include "ui/popups/PopupScrollScaler.h"
#include "ui/theme/UiIcons.h"
#include "ui/visuals/LoadingIconRotation.h"

#include <QLayout>
#include <QtDebug>

namespace {
// Accepts null because the footer and extra controls exist only if the built view had containers
// for them.
void SetShown(QWidget* widget, bool on)
{
    if (widget) Engine::SetActive(widget, on);
}

// Reduces a questionnaire that does not count as present to nullopt, so the page list, the offsets
// and the saving need only one test and cannot disagree.
std::optional<EAD> Present(const std::optional<EAD>& ead)
{
    return EADAnswerList::IsPresent(ead) ? ead : std::nullopt;
}
}

PostTraining::PostTraining(TrainingPopupView built, QWidget* popupLayer) : TrainingPopup(std::move(built))
{
    using namespace Builder;
    if (view.card) view.card->setFixedWidth(PopupWidth::Results);
    if (view._footer) {
        Row{PushButton(AddCommentText, ButtonStyles::Secondary())
                .Name("CommentButton")
                .FixedWidth(Sizes::EndFlowButton)
                .Align(Qt::AlignLeft | Qt::AlignTop)
                .Bind(_commentButton),
            Text(QString(), TextStyles::BodyMuted().WithWrap()).Name("CommentPreview").Stretch(1).Bind(_commentPreview)}
            .Spacing(Space::M)
            .Name("CommentSection")
            .Bind(_commentSection)
            .Fill(view._footer);
    }
    if (view._extraButtons) {
        Row{Picture()
                .FixedSize(IconSize::S, IconSize::S)
                .Name("SubmitLoader")
                .With([](::Image* image) { image->SetSvg(UiIcons::Path(QStringLiteral("chevron-down"))); })
                .Visible(false)
                .Bind(_loadingIcon),
            Custom<QWidget>([](QWidget* parent) { return new QWidget(parent); }).Name("ButtonFill").Bind(_buttonFill),
            PushButton(DetailedStatsText, ButtonStyles::Secondary()).Name("DetailedStatsButton").Bind(_detailedStatsButton)}
            .Spacing(Space::S)
            .Fill(view._extraButtons);
        if (_loadingIcon) Engine::AddComponent<LoadingIconRotation>(_loadingIcon.data());
        if (_detailedStatsButton) _detailedStatsButtonStyling = Engine::AddComponent<HoverStyling>(_detailedStatsButton.data());
    }
    // Without a layer both popups stay null: the comment button then does nothing, and a failed
    // submission is only logged.
    if (popupLayer) {
        _commentPopup = PopupCommentView::Create(popupLayer);
        _failedSessionSubmitPopup = FailedSessionSubmitView::Create(popupLayer);
    }
}

// Without a store this is false, so the wizard shows no questionnaire pages and saves no answers.
bool PostTraining::IsTraining() const { return _postStore && _postStore->LaunchMode() == TrainingSceneType::Training; }

void PostTraining::Show(const TrainingResultsData& data)
{
    if (!view.root) return;
    SetShown(view.root->parentWidget(), true);
    SetShown(view.root, true);
    Init(data);
}

void PostTraining::Init(const TrainingResultsData& data)
{
    // The questionnaires as they stand at the end of the run; the steps are counted from them.
    const bool training = IsTraining();
    // Outside a programmed session all three stay empty, which leaves the results as the single
    // step.
    _program = training && _dataManager ? Present(_dataManager->ProgramEAD()) : std::nullopt;
    _phase = training && _dataManager ? Present(_dataManager->PhaseEAD()) : std::nullopt;
    _chosen = training && _postStore ? Present(_postStore->ChosenExerciseEAD()) : std::nullopt;
    // The base setup and the click listeners are wanted once per wizard; adding the listeners on
    // each opening would run a click several times. A later opening instead drops the previous
    // run's answers and redraws the navigator, as the number of steps may have changed.
    if (!_wired) {
        TrainingPopup::Init();
        if (_detailedStatsButton) _detailedStatsButton->onClick.AddListener(this, [this] { ClickDetailedStats(); });
        if (_commentButton) _commentButton->onClick.AddListener(this, [this] { EditComment(); });
        _wired = true;
    } else {
        _stepAnswers.clear();
        RenderStepNavigator();
    }
    _currentStep = 0;
    _trainingResultsData = data;
    // Title and content start transparent and are revealed through LoadPostStep once the step has
    // been drawn.
    CanvasGroup::On(view._canvasGroupTitle)->SetAlpha(0);
    CanvasGroup::On(view._canvasGroupContent)->SetAlpha(0);
    if (_recordedDataManager) {
        _recordedDataManager->SaveOpenTraining(_postStore && _postStore->LaunchMode() == TrainingSceneType::OpenTraining,
                                               _postStore ? _postStore->DualTaskDescription() : QString());
        _recordedDataManager->FormatCapturedData();
    } else {
        qWarning("The post-session wizard has no recorder: the session cannot be sent");
    }
    // Measured before step 0 is set, since SetupButtons gives this width to the filler there.
    if (view._nextPageButton) _buttonWidth = view._nextPageButton->sizeHint().width();
    SetShown(view._footer, true);
    SetShown(view._extraButtons, true);
    // The corner's way out would leave the finished session neither sent nor kept.
    SetShown(view._closeButton, false);
    ShowComment();
    SetStep(0);
}

void PostTraining::RenderStepNavigator()
{
    // The results count as a step: two program pages, no phase and one exercise page make 4.
    _totalSteps = int(PostSteps::Pages(_program, _phase, _chosen).size());
    TrainingPopup::RenderStepNavigator();
}

EADItem PostTraining::GetStepEAD(int step)
{
    const std::vector<const EADItem*> pages = PostSteps::Pages(_program, _phase, _chosen);
    // Step 0 has a null entry in the list, so it yields an empty item just as an out-of-range step
    // does.
    if (step <= 0 || step >= int(pages.size()) || !pages[std::size_t(step)]) return EADItem();
    return *pages[std::size_t(step)];
}

int PostTraining::GetNextMandatoryStep()
{
    // The last page is never reported: from there the trainee submits.
    std::vector<const EADItem*> pages = PostSteps::Pages(_program, _phase, _chosen);
    // With 4 steps the search sees only entries 0 to 2. The max keeps a total of 0 from turning
    // into a huge size.
    pages.resize(std::size_t(std::max(_totalSteps - 1, 0)));
    return WizardSteps::NextMandatoryStep(pages, _stepAnswers, _currentStep);
}

void PostTraining::SaveStepInfo(int step)
{
    // Step 0 holds results, not questions, so it has no answers to store.
    if (step >= 1) StoreStepAnswers(step);
}

void PostTraining::SetStep(int step)
{
    if (step < 0) return;  // the back arrow of step 0 stays on it
    TrainingPopup::SetStep(step);
    if (step == 0) {
        ResetItems();
        RenderTrainingResults();
        view._headerText->SetText(StepZeroTitle);
        return;
    }
    if (step < _totalSteps) {
        RenderPageStep(GetStepEAD(step), true);  // every page, whatever its type
        return;
    }
    // Moving on from the last step lands here: with 4 steps, next on step 3 asks for step 4, and
    // that is what submits.
    SaveEAD();
}

void PostTraining::RenderTrainingResults()
{
    view._descriptionUI->SetText(QString());
    view._descriptionUI->setVisible(false);
    auto* host = new QWidget(view._eadQuestionContainer);
    host->setObjectName(QStringLiteral("ResultsStep"));
    if (QLayout* layout = view._eadQuestionContainer->layout()) layout->addWidget(host);
    _trainingResults = TrainingResultsView::Create(host);
    // Numbers this drawing of step 0; the reply compares its copy to tell whether the view it was
    // requested for is still the current one.
    const int showing = ++_resultsShowing;
    // Shared with the reply because that may run inside Init or long after this method has
    // returned; it makes sure the step is revealed only once per showing.
    auto loaded = std::make_shared<bool>(false);
    _trainingResults->Init(_trainingResultsData, _postSessionDataCache,
                           WhileAlive(this, [this, showing, loaded](PostSessionData reply) {
                               _postSessionDataCache = std::move(reply);
                               // The reply is cached even if the trainee has moved on, but a step
                               // that is no longer showing must not be revealed or resized.
                               if (showing != _resultsShowing || _currentStep != 0) return;
                               if (!*loaded) {
                                   *loaded = true;
                                   // Reached only when the reply came during Init, and the block
                                   // after the call is then skipped. A later reply finds the step
                                   // already revealed and only has the scroll size adjusted to the
                                   // added content.
                                   LoadPostStep();
                               } else if (view._popupScrollScaler) {
                                   view._popupScrollScaler->RefreshPopupScrollSize(true, -1, 2);
                               }
                           }));
    // The step shows with the score at once; a reply that never comes (a failed call) would
    // otherwise leave it transparent. Its achievements and baseline fill in when it arrives.
    if (!*loaded) {
        *loaded = true;
        LoadPostStep();
    }
}

void PostTraining::SetupButtons(int step)
{
    const PostSteps::Buttons b = PostSteps::For(step, _totalSteps);
    SetShown(_commentSection, b.comment);
    SetShown(view._skipButton, b.skip);
    // No mandatory page ahead means that skipping leads straight to the last step, and the label
    // says so.
    if (b.skip) view._skipButton->SetText(GetNextMandatoryStep() == -1 ? SkipToSubmission : SkipText);
    if (b.wideNext) view._nextPageButton->SetText(SubmitText);
    SetNextButtonCTAEnabled(b.wideNext);
    SetShown(_detailedStatsButton, b.detailedStats);
    SetShown(_buttonFill, b.fill != PostSteps::Fill::Hidden);
    if (_buttonFill) {
        if (b.fill == PostSteps::Fill::Fixed) {
            _buttonFill->setFixedWidth(_buttonWidth);
        } else {
            // setFixedWidth pins both the minimum and the maximum, so both have to be released
            // before the expanding policy can take effect.
            _buttonFill->setMinimumWidth(0);
            _buttonFill->setMaximumWidth(QWIDGETSIZE_MAX);
            _buttonFill->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        }
    }
}

void PostTraining::ClickSkipButton()
{
    // The current page must be valid even to skip, so a mandatory page cannot be passed over this
    // way.
    if (!IsEADInputValid()) return;
    const int next = GetNextMandatoryStep();
    SetStep(next != -1 ? next : _totalSteps - 1);  // skipping never submits
}

// As next does, the page is checked first: a mandatory last page would go out empty.
void PostTraining::ClickDetailedStats()
{
    if (!IsEADInputValid()) return;
    // This path calls SaveEAD directly instead of going through SetStep, so the open page's
    // answers are stored here first.
    SaveStepInfo(_currentStep);
    // Chosen before sending, because a successful submission goes on to the dashboard without
    // coming back here.
    if (_postStore) _postStore->OpenIndividualStatsNext();
    SaveEAD();
}

void PostTraining::EditComment()
{
    if (!_commentPopup) return;
    _commentPopup->ShowPopup(_sessionComment, WhileAlive(this, [this](const QString& text) {
                                 _sessionComment = text;
                                 ShowComment();
                             }));
}

void PostTraining::ShowComment()
{
    // A comment of blanks alone counts as none, the same test SaveEAD uses before recording it;
    // the text itself is kept as typed, untrimmed.
    const bool has = !_sessionComment.trimmed().isEmpty();
    if (_commentButton) _commentButton->SetText(has ? EditCommentText : AddCommentText);
    if (_commentPreview) {
        _commentPreview->SetText(has ? _sessionComment : QString());
        _commentPreview->setVisible(has);
    }
}

// Locks or frees the controls that could leave the step or submit again, and shows the loader
// meanwhile. A failure frees them; after a success they stay locked while the dashboard data is
// fetched.
void PostTraining::SetSubmitting(bool on)
{
    _submitting = on;
    Enable(view._previousPageArrowBtn, !on);
    Enable(_detailedStatsButton, !on);
    if (_detailedStatsButtonStyling) _detailedStatsButtonStyling->SetIsDisabled(on);
    Enable(view._nextPageButton, !on);
    if (view._nextPageButtonStyling) view._nextPageButtonStyling->SetIsDisabled(on);
    Enable(view._nextPageArrowBtn, !on);
    SetShown(_loadingIcon, on);
}

// Hands the answers and the comment to the recorder before asking it to send, so that both are
// part of the submission. A retry from the failure popup runs the whole method again.
void PostTraining::SaveEAD()
{
    if (_submitting) return;  // one submission at a time: a second would send the session twice
    SetSubmitting(true);
    if (IsTraining() && _recordedDataManager) {
        // The offsets tie each questionnaire's pages to wizard steps: with two program pages and
        // one phase page they are 1, 3 and 4, so the phase's first page is step 3.
        const PostSteps::Offsets offsets = PostSteps::LevelOffsets(_program, _phase);
        struct Level {
            EADType type;
            const std::optional<EAD>* ead;
            int offset;
        };
        for (const Level& level : {Level{EADType::Program, &_program, offsets.program},
                                   Level{EADType::Phase, &_phase, offsets.phase},
                                   Level{EADType::Exercise, &_chosen, offsets.exercise}}) {
            if (!*level.ead) continue;
            _recordedDataManager->SavePostEADAnswers(
                level.type, GetFormattedEADAnswers((*level.ead)->Postitems, level.offset, QStringLiteral("post")));
        }
    }
    // Nothing can be sent without a recorder, so this takes the ordinary failure path, which also
    // unlocks the controls.
    if (!_recordedDataManager) {
        OnSubmitted(false);
        return;
    }
    if (!_sessionComment.trimmed().isEmpty()) _recordedDataManager->SaveSessionComment(_sessionComment);
    _recordedDataManager->SubmitRecordedData(WhileAlive(this, [this](bool ok) { OnSubmitted(ok); }));
}

void PostTraining::OnSubmitted(bool ok)
{
    if (ok) {
        if (_postStore) {
            // Counted only once the session has been sent, so failed attempts do not add to the
            // goal, and before the refresh, whose completion leaves the wizard.
            _postStore->CountTowardsWeeklyGoal();
            _postStore->RefreshDashboardData(WhileAlive(this, [this] { ReturnToDashboard(); }));
        } else {
            ReturnToDashboard();
        }
        return;
    }
    // Must come before the popup can resubmit: SaveEAD returns at once while _submitting is set.
    SetSubmitting(false);
    if (!_failedSessionSubmitPopup) {
        qWarning("The post-session wizard has no failure popup: the session stays unsent");
        return;
    }
    _failedSessionSubmitPopup->ResubmitSession = WhileAlive(this, [this] { SaveEAD(); });
    // Captures the recorder itself rather than the wizard, as keeping the session needs nothing
    // else from here.
    _failedSessionSubmitPopup->CacheSession = [recorder = _recordedDataManager] {
        SessionKeeping::KeepSessionAndSignOut(recorder);
    };
    _failedSessionSubmitPopup->ShowPopup();
}
