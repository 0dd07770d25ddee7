/*
 * Builds a hidden popup card and runs each showing of it through to a single callback. ShowPopup
 * fills the card and stores in OnContinue what a step forward means; the button, an option click,
 * Enter and the timers all go through that one function into Continue. A notice is handed to
 * Submit on the first step, a question on a later one, after its reaction time has been taken. The
 * flags and the showing counter decide which of these triggers still count, so ShowPopup sets them
 * before it wires the triggers.
 */
#include "session/probe/PopupVXTA.h"

#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "session/questions/EADQuestionSelectSimple.h"
#include "session/questions/EADSection.h"
#include "ui/builder/Builder.h"
#include "ui/popups/ParentFill.h"
#include "ui/theme/SessionPalette.h"

#include <QLayout>

PopupVXTA* PopupVXTAView::Create(QWidget* layer, const QString& name)
{
    using namespace Builder;
    PopupVXTAView v;
    auto* root = new QWidget(layer);
    root->setObjectName(name);
    ParentFill::Apply(root);
    Column{Spacer(),
           Card(SurfaceStyles::Card(),
                {Text(QString(), TextStyles::SectionTitle().WithWrap()).Name("ProbeTitle").Bind(v._titleText),
                 Text(QString(), TextStyles::Message()).Name("ProbeQuestion").Bind(v._questionText),
                 Column{}.Name("ProbeAnswers").Bind(v._answerArea),
                 Row{Spacer(), PushButton(QStringLiteral("CONTINUE"), ButtonStyles::Primary())
                                   .Name("ProbeContinue")
                                   .FixedWidth(Sizes::EndFlowButton)
                                   .Bind(v._continueButton)}
                     .Name("ProbeContinueArea")
                     .Bind(v._continueButtonArea)})
               .Margins(Insets::SceneCard)
               .FixedWidth(PopupWidth::XL)
               .Align(Qt::AlignHCenter)
               .Bind(v.card),
           Spacer()}
        .Fill(root);
    // Starts hidden, so IsShowing is false until the first ShowPopup even though isSubmitted is
    // still false then.
    root->setVisible(false);
    v.root = root;
    return Engine::AddComponent<PopupVXTA>(root, std::move(v));
}

PopupVXTA::PopupVXTA(PopupVXTAView built)
    : view(std::move(built)),
      rightAnswerColor(Palette::ProbeAnswerRight()),
      wrongAnswerColor(Palette::ProbeAnswerWrong())
{}

// isHidden reads the widget's own hidden flag, so a popup under a hidden ancestor still counts as
// showing.
bool PopupVXTA::IsShowing() const { return view.root && !view.root->isHidden() && !isSubmitted; }

void PopupVXTA::ShowPopup(const VXTA& currentVXTA, const VXTATrial& currentVXTATrial, bool isUpNextPopup, Next next)
{
    if (!view.root) return;
    // A fresh section each showing: the earlier one and its timers are gone.
    if (_section) delete _section.data();
    // Timers started for the previous showing carry the old number and drop out in RunLater.
    ++_showing;

    const std::optional<MultiLanguageText>& text = isUpNextPopup ? currentVXTATrial.Desc : currentVXTATrial.Title;
    EADQuestion question;
    question.Instance = currentVXTATrial.Instance;
    question.Title = text;
    question.IsOptional = QStringLiteral("0");
    // The notice gets no answer template, so answerTemplate below stays empty and the select
    // branch cannot be taken for it.
    if (!isUpNextPopup) question.AnswerTemplateKey = currentVXTATrial.AnswerTemplateKey;
    EADSubItem section;
    section.Items.push_back(question);

    isShowingAnswers = false;
    isSubmitted = false;
    // Enter closes a notice from the start. For a question it stays off until Reveal turns it on,
    // so a key press cannot skip the choice.
    isEnterEnabled = isUpNextPopup;

    _section = new EADSection(view._answerArea);
    if (view._answerArea && view._answerArea->layout()) view._answerArea->layout()->addWidget(_section);
    _section->Init(section, true, true);

    // Reaction time counts from here, in game time.
    _startTime = Time::GameTime();
    _speed = 0;

    std::optional<AnswerTemplateKey> answerTemplate = question.AnswerTemplateKey;
    // The closure owns copies of the template and of next, because question is a local that is
    // gone when the trigger fires. Continue gets a pointer into that copy, or null when there is
    // no template.
    OnContinue = [this, isUpNextPopup, answerTemplate, next] {
        Continue(isUpNextPopup, answerTemplate ? &*answerTemplate : nullptr, next);
    };
    if (view._titleText) view._titleText->SetText(CurrentText(currentVXTA.Title));
    if (view._questionText) view._questionText->SetText(CurrentText(text));
    if (view._continueButton) {
        // The button outlives the showing. Without this, each showing would add a listener and one
        // press would step forward several times.
        view._continueButton->onClick.RemoveAllListeners();
        view._continueButton->onClick.AddListener(this, [this] {
            // Runs a copy: next may open the popup again and replace OnContinue while this call is
            // still using the template and callback stored in it.
            if (const auto action = OnContinue) action();
        });
    }
    // Submit hides the parent layer along with the root, so both have to be shown again.
    if (QWidget* parent = view.root->parentWidget()) {
        parent->setVisible(true);
        parent->raise();
    }
    Engine::SetActive(view.root, true);
    view.root->raise();
    if (view._continueButtonArea) view._continueButtonArea->setVisible(true);

    if (isUpNextPopup) {
        if (view._continueButtonArea) view._continueButtonArea->setVisible(false);
        StartTask(RunLater(NextUpSeconds, _showing));
    } else if (answerTemplate && answerTemplate->Type.toLower() == QStringLiteral("select")) {
        // For a select question the option click does the button's work.
        if (view._continueButtonArea) view._continueButtonArea->setVisible(false);
        for (const QPointer<EADQuestionWidget>& widget : _section->QuestionWidgets) {
            auto* choice = qobject_cast<EADQuestionSelectSimple*>(widget.data());
            if (!choice) continue;
            // The showing number is captured by value when the listener is set, so the timer stays
            // tied to the showing whose option was clicked.
            choice->SetOptionsEventListener([this, showing = _showing] {
                if (const auto action = OnContinue) action();  // the reveal
                StartTask(RunLater(RevealSeconds, showing));   // then the submission
            });
        }
    }
}

// Takes one step after the wait, unless another showing has begun. If Enter closed this same
// showing first, the number still matches and Continue stops at isSubmitted instead.
Task PopupVXTA::RunLater(double seconds, int showing)
{
    co_await WaitSeconds(seconds);
    if (showing != _showing) co_return;
    if (const auto action = OnContinue) action();
}

// Steps the showing forward. For a question the first call only takes the time and, for a select,
// reveals the answer; a later call submits. Example: a select clicked at 1.4 s is revealed with
// _speed 1.4, and the timer's call at 3.4 s submits that same 1.4.
void PopupVXTA::Continue(bool isUpNextPopup, const AnswerTemplateKey* answerTemplate, const Next& next)
{
    if (isSubmitted) return;
    if (isUpNextPopup) {
        Submit(next, std::nullopt, float(Time::GameTime() - _startTime));
        return;
    }
    if (!isShowingAnswers) {
        _speed = float(Time::GameTime() - _startTime);
        isShowingAnswers = true;
        if (answerTemplate && answerTemplate->Type.toLower() == QStringLiteral("select")) Reveal(*answerTemplate);
        return;
    }
    if (!_section) return;
    QString answer;
    for (const QPointer<EADQuestionWidget>& widget : _section->QuestionWidgets) {
        if (!widget) continue;
        // Invalid input leaves the popup open. isShowingAnswers stays true, so the next step tries
        // to submit again and _speed keeps the time of the first one.
        if (!widget->IsInputValid()) return;
        answer = widget->GetAnswer();
    }
    Submit(next, answer, _speed);
}

// Locks the options and colours them. With CorrectAnswer "2" and option 0 chosen, option 0 gets
// the wrong colour and option 2 the right one; with option 2 chosen, only that one is painted. A
// CorrectAnswer that is not a number leaves just the chosen option coloured.
void PopupVXTA::Reveal(const AnswerTemplateKey& answerTemplate)
{
    for (const QPointer<EADQuestionWidget>& widget : _section->QuestionWidgets) {
        auto* choice = qobject_cast<EADQuestionSelectSimple*>(widget.data());
        if (!choice) continue;
        choice->SetOptionsDisabled(true);
        const QString answer = choice->GetAnswer();
        // The answer is used as an option index, with -1 standing for no choice.
        const int chosen = answer.isEmpty() ? -1 : answer.toInt();
        const bool right = answer == answerTemplate.CorrectAnswer;
        choice->SetOptionColor(chosen, right ? rightAnswerColor : wrongAnswerColor);
        bool isNumber = false;
        const int correct = answerTemplate.CorrectAnswer.toInt(&isNumber);
        if (!right && isNumber) choice->SetOptionColor(correct, rightAnswerColor);  // out of range paints nothing
    }
    isEnterEnabled = true;
}

void PopupVXTA::Submit(const Next& next, std::optional<QString> answer, float speed)
{
    if (isSubmitted) return;
    // Set before next runs, so a trigger that arrives during the callback or after it cannot
    // submit the same showing twice.
    isSubmitted = true;
    isEnterEnabled = false;
    if (view.root) {
        Engine::SetActive(view.root, false);
        if (QWidget* parent = view.root->parentWidget()) parent->setVisible(false);
    }
    // Comes last because next may show this popup again at once; hiding after it would close the
    // new showing.
    if (next) next(std::move(answer), speed);
}

void PopupVXTA::Update()
{
    // While Enter is off the keys are not even read. Once on, they take the same step as the
    // timer, and whichever comes second is ignored.
    if (!isEnterEnabled) return;
    if (Input::GetKeyDown(Qt::Key_Return) || Input::GetKeyDown(Qt::Key_Enter)) {
        if (const auto action = OnContinue) action();
    }
}
