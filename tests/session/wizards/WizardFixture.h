/*
 * Lets tests run the session wizards without real data: fakes stand in for the store, the
 * recording services, the toasts and the tours, and short builders make modes, pages and
 * questionnaires. A test fills the fake store, opens a wizard and clicks through it with helpers
 * that wait for the fades. The wizard writes its choices back into the same store and its answers
 * into the recorder, where the test reads them. The fixture also notes the scenes loaded, and it
 * undoes its global changes in TearDown, so a test may run TearDown and SetUp again for each row
 * of a table.
 */
#pragma once
// The session wizards on a store of plain records and a recorder of their own, built into the
// test screen as the training scene builds them; questionnaires are made in a line.
#include "core/tours/TourTriggers.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/widgets/InputField.h"
#include "session/wizards/EadPreview.h"
#include "session/wizards/PreTraining.h"
#include "session/wizards/SessionWizards.h"
#include "session/wizards/WizardStore.h"
#include "tests/session/questions/QuestionFixture.h"
#include "training/recording/RecordedDataManager.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/steps/StepCircle.h"
#include "ui/toasts/ToastSink.h"

#include <initializer_list>
#include <map>

// Its fields are both input and output: the getters return what the test has put in, and the
// setters overwrite the fields for the test to read. Nothing is checked or derived except the
// figures of a mode.
class FakeWizardStore : public WizardStore {
public:
    // Unset by default, which stands for a session without any mode; tests have to assign a list
    // to offer some.
    std::optional<std::vector<VXe>> modes;
    bool assessment = false;
    std::optional<EAD> program, phase;
    // One entry per mode, in the same order; an empty entry is a mode without a questionnaire.
    std::vector<std::optional<EAD>> exercises;
    std::optional<EAD> chosen;
    // The description starts with a text no wizard would write, so a test can tell an empty
    // description that was set from one that was not touched.
    QString selected, sessionId, dualTaskDescription = QStringLiteral("unset");
    // Grows with each call, so a mode passed on twice would show up twice.
    std::vector<QString> upcoming;
    std::vector<EADItem> preview;

    std::optional<std::vector<VXe>> FirstGroupModes() const override { return modes; }
    bool IsAssessment() const override { return assessment; }
    void GetVXeTargetDurationSpeed(const VXe& mode, int& targets, float& duration, float& speed) const override
    {
        targets = mode.iTargets + 1;  // resolved: not the mode's own figures
        // A mode with 3 targets and 6 seconds comes out as 4 and 8; the speed is passed through
        // unchanged.
        duration = mode.fTrialDuration + 2;
        speed = mode.fInitial_Speed;
    }
    void SetUpcomingExercise(const VXe& mode) override
    {
        upcoming.push_back(mode.Instance);
        // The upcoming mode becomes the remembered one as well, as if it had been stored for the
        // next opening.
        selected = mode.Instance;
    }
    std::optional<EAD> ProgramEAD() const override { return program; }
    std::optional<EAD> PhaseEAD() const override { return phase; }
    std::vector<std::optional<EAD>> ExerciseEADs() const override { return exercises; }
    void SetChosenExerciseEAD(const std::optional<EAD>& ead) override { chosen = ead; }
    QString SelectedVXeInstance() const override { return selected; }
    void ClearSelectedVXeInstance() override { selected.clear(); }
    void SetCurrentSessionId(const QString& id) override { sessionId = id; }
    void SetDualTaskDescription(const QString& text) override { dualTaskDescription = text; }
    std::vector<EADItem> PreviewPages() const override { return preview; }
};

// Ids of the session for the recorder's result headers.
class FakeRecordingServices : public RecordingServices {
public:
    QString CurrentSessionID() const override { return QStringLiteral("session-1"); }
    QString CurrentVXP() const override { return QStringLiteral("vxp"); }
    QString CurrentVXPPh() const override { return QStringLiteral("ph"); }
    QString CurrentVXSG() const override { return QStringLiteral("sg"); }
    float ExerciseStartSpeed() const override { return 1; }
    void HoldSessionRecord(std::shared_ptr<CapturedData>) override {}
    QString UserId() const override { return {}; }
    QString OrgId() const override { return {}; }
    void PostSessionInProgress(const TrialData&) override {}
    void SaveCapturedData(const CapturedData&, const std::optional<EADResults>&, const std::optional<EADResults>&,
                          const std::optional<EADResults>&, std::function<void(bool)> done) override
    {
        // Reports success at once, inside the call itself, so code under test must cope with the
        // callback running before this method returns.
        if (done) done(true);
    }
    bool SaveLocally(const LocalSessionData&) override { return true; }
};

// Toasts as "text" when shown for 8 s, else "text (N s)".
class CollectToasts : public ToastSink {
public:
    // Keeps a reference and no copy: the test's vector must live until the sink is reset.
    explicit CollectToasts(std::vector<QString>& toasts) : _toasts(toasts) {}
    void Show(NotificationType, const QString& message, float duration) override
    {
        // A toast of 3 seconds becomes "text (3 s)". An expected text without a suffix thus checks
        // the 8 seconds too.
        _toasts.push_back(duration == 8 ? message : QStringLiteral("%1 (%2 s)").arg(message).arg(double(duration)));
    }

private:
    std::vector<QString>& _toasts;
};

// Stands in for the real tours: a trigger is recorded, in order, and starts nothing.
class FiredTours : public TourTriggers {
public:
    std::vector<EventSequence> fired;
    void TriggerEvent(EventSequence sequence) override { fired.push_back(std::move(sequence)); }
};

// Answers as "key=answer", in order.
inline QStringList AnswerKeys(const std::vector<EADAnswer>& answers)
{
    QStringList keys;
    // An empty answer still gives an entry such as "pre_e1=", so a question recorded empty differs
    // from one that is missing.
    for (const EADAnswer& a : answers) keys << a.Instance + "=" + a.Answer;
    return keys;
}

// The title and the description are made from the instance, so each mode's texts can be told
// apart.
inline VXe Mode(const QString& instance, int targets = 3, float seconds = 6)
{
    VXe mode;
    mode.Instance = instance;
    mode.sTitle = "Mode " + instance;
    mode.sLDesc = "About " + instance;
    mode.iTargets = targets;
    mode.fTrialDuration = seconds;
    return mode;
}

// All questions go into one section. The type decides the page's role: "QA" is an ordinary step,
// while "DT" feeds the dual-task column. The title "Page p" is what the wizard's header shows for
// the instance "p".
inline EADItem Page(const QString& instance, std::vector<EADQuestion> questions, bool mandatory = false,
                    const QString& type = QStringLiteral("QA"))
{
    EADItem page;
    page.Instance = instance;
    page.Title = Texts("Page " + instance);
    page.Type = type;
    page.IsMandatory = mandatory;
    page.Items.push_back(Section(std::move(questions)));
    return page;
}

inline EADQuestion TextQuestion(const QString& instance) { return Question(instance, QStringLiteral("text")); }

// A dual-task page whose question offers the options, in order.
inline EADItem DualTaskPage(const QString& question, std::initializer_list<QString> options)
{
    // The page and its question have different instances: for "dtq" the page is "dt-dtq", but the
    // answer is recorded under "dtq".
    return Page("dt-" + question, {Question(question, QStringLiteral("DTSelect"), 0, 0, options)}, false,
                QStringLiteral("DT"));
}

// Post pages are optional and come last, so a questionnaire with post pages only needs an empty
// list in front.
inline EAD Questionnaire(const QString& instance, std::vector<EADItem> pre, std::vector<EADItem> post = {})
{
    EAD ead;
    ead.Instance = instance;
    ead.Title = Texts("Questionnaire " + instance);
    ead.Preitems = std::move(pre);
    ead.Postitems = std::move(post);
    return ead;
}

class WizardFixture : public QuestionFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since the screen and the scene used below are its work.
        QuestionFixture::SetUp();
        // The same object is set up again inside table tests. Without this reset, an opener would
        // find the last round's wizard and not build a new one.
        parts = {};
        pre = nullptr;
        preview = nullptr;
        tours = std::make_shared<FiredTours>();
        TourTriggersPort::Install(tours);
        store = std::make_shared<FakeWizardStore>();
        auto* host = new EngineObject(QStringLiteral("Recorder"), CurrentScene().Root());
        recorder = Engine::AddComponent<RecordedDataManager>(host);
        recorder->SetServices(std::make_shared<FakeRecordingServices>());
        exercise = new EngineObject(QStringLiteral("Exercise"), CurrentScene().Root());
        // The exercise starts inactive; a wizard that finishes activates it, which is what Started
        // looks for.
        Engine::SetActive(exercise, false);
        loader = new QWidget(screen);
        loader->hide();
        // The dashboard is registered with an empty builder, so the wizards' way out can load it
        // without building anything.
        SceneManager::Get().Register(QStringLiteral("EndUserDashBoardScene"), [](Scene&) {});
        // The fixture is captured by the lambda but is no QObject, so the connection does not end
        // with it. The manager serves as its own receiver, which TearDown uses to find and cut the
        // connection.
        QObject::connect(&SceneManager::Get(), &SceneManager::SceneLoaded, &SceneManager::Get(),
                         [this](const QString& name) { scenesLoaded << name; });
        Step();
    }
    void TearDown() override
    {
        // Must happen before the fixture goes away, or the next scene loaded would write into a
        // destroyed list. It comes before the base's teardown, so scenes loaded there are not
        // noted either.
        QObject::disconnect(&SceneManager::Get(), &SceneManager::SceneLoaded, &SceneManager::Get(), nullptr);
        scenesLoaded.clear();
        TourTriggersPort::Reset();
        // The time scale is global, and a test that stopped time would otherwise slow down those
        // after it.
        Time::SetTimeScale(1);
        QuestionFixture::TearDown();
    }
    // Builds without a post store; the post-session tests call SessionWizards::Build themselves.
    // The store should be filled by now.
    void Build()
    {
        parts = SessionWizards::Build(screen, store, recorder, exercise, loader);
        pre = parts.preTraining;
        preview = parts.preview;
    }
    // Opens the pre-session wizard as the scene's entry does, and lets it settle.
    void OpenPreTraining()
    {
        // Builds on the first call only, so a test may build earlier and change something before
        // opening.
        if (!pre) Build();
        // The panel first, then the wizard's root inside it.
        Engine::SetActive(parts.panel, true);
        Engine::SetActive(pre->view.root, true);
        Settle();
    }
    void OpenPreview()
    {
        if (!preview) Build();
        Engine::SetActive(parts.panel, true);
        Engine::SetActive(preview->view.root, true);
        Settle();
    }
    // Past every fade and the scroll fitting.
    void Settle() { StepFrames(30); }

    // The row of the step-0 widget's mode or dual-task column.
    ChoiceRow* ModeRow(int i) const { return pre->_preTrainingExerciseSelect->view._sessionRows.At(i); }
    ChoiceRow* DualTaskRow(int i) const { return pre->_preTrainingExerciseSelect->view._dtRows.At(i); }
    // Also false while the step-0 widget does not exist, so it can be asked at any step once the
    // wizard is built.
    bool DualTaskColumnShown() const
    {
        return pre->_preTrainingExerciseSelect && pre->_preTrainingExerciseSelect->view._dtColumn->isVisibleTo(pre->view.root);
    }
    QStringList DualTaskTexts() const
    {
        QStringList texts;
        const auto& rows = pre->_preTrainingExerciseSelect->view._dtRows;
        for (int i = 0; i < rows.Count(); ++i) texts << rows.At(i)->label->Text();
        return texts;
    }
    // Visibility is judged up to the given root, so it does not matter whether the window itself
    // is on screen. A null widget counts as hidden.
    static bool Shown(const QWidget* w, const QWidget* root) { return w && w->isVisibleTo(root); }
    bool NextShown() const { return Shown(pre->view._nextPageButton, pre->view.root); }
    bool ArrowShown() const { return Shown(pre->view._nextPageArrowBtn, pre->view.root); }
    bool SkipShown() const { return Shown(pre->view._skipButton, pre->view.root); }
    bool NextEnabled() const
    {
        return pre->view._nextPageButton->Interactable() && pre->view._nextPageArrowBtn->Interactable() &&
               pre->view._skipButton->Interactable();
    }
    // Requires all three controls to be off. It is not the opposite of NextEnabled: in a mixed
    // state both are false.
    bool NextDisabled() const
    {
        return !pre->view._nextPageButton->Interactable() && !pre->view._nextPageArrowBtn->Interactable() &&
               !pre->view._skipButton->Interactable();
    }
    // Clicks next (the wide button or the arrow, whichever shows) and lets the fade end.
    void Next(TrainingPopup* wizard = nullptr)
    {
        // Which of the two shows depends on the step, so tests need not know; if neither shows,
        // the arrow is used. Without an argument the helpers act on the pre-session wizard, and
        // the post-session tests pass their own.
        TrainingPopup* w = wizard ? wizard : pre.data();
        (Shown(w->view._nextPageButton, w->view.root) ? w->view._nextPageButton : w->view._nextPageArrowBtn)->onClick.Invoke();
        Settle();
    }
    void Back(TrainingPopup* wizard = nullptr)
    {
        TrainingPopup* w = wizard ? wizard : pre.data();
        w->view._previousPageArrowBtn->onClick.Invoke();
        Settle();
    }
    void Skip(TrainingPopup* wizard = nullptr)
    {
        TrainingPopup* w = wizard ? wizard : pre.data();
        w->view._skipButton->onClick.Invoke();
        Settle();
    }
    template <class W>
    W* Widget(int i = 0, TrainingPopup* wizard = nullptr) const
    {
        TrainingPopup* w = wizard ? wizard : pre.data();
        // Looks among the widgets of the current page, so the index starts at 0 again on each one.
        // An index past the end or a widget of another type gives null, which callers have to
        // check.
        return i < int(w->_questionWidgets.size()) ? qobject_cast<W*>(w->_questionWidgets[std::size_t(i)].data()) : nullptr;
    }
    // Types into the text question i of the current page and ends the editing.
    void Type(int i, const QString& text)
    {
        // A failed check ends this helper but not the test that called it.
        auto* question = Widget<EADQuestionWidget>(i);
        ASSERT_NE(question, nullptr);
        auto* field = qobject_cast<InputField*>(question->GetSelectableInput());
        ASSERT_NE(field, nullptr);
        field->SetText(text);
        // SetText alone does not count as an answer; this call passes the text on as leaving the
        // field would.
        question->UpdateValue();
    }
    PopupConfirm* Confirm() const { return pre->_popupConfirm; }
    // True once the exercise and everything above it are active; false if the object has been
    // destroyed.
    bool Started() const { return exercise && Engine::ActiveInHierarchy(exercise); }

    QStringList scenesLoaded;  // the scenes the wizards' ways out loaded
    std::shared_ptr<FiredTours> tours;
    std::shared_ptr<FakeWizardStore> store;
    // Guarded pointers from here on: the scene or the screen owns these objects, and they become
    // null when it takes them down.
    QPointer<RecordedDataManager> recorder;
    QPointer<QObject> exercise;
    QPointer<QWidget> loader;
    SessionWizards::Parts parts;
    QPointer<PreTraining> pre;
    QPointer<EadPreview> preview;
};
