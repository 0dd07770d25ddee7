#pragma once
// The probe's popup over the training scene: the next-up notice before a trial (no button,
// closes by itself after 3 s of game time or on Enter) and the question after the movement
// or after identification. A single-choice question reveals right and wrong at the click and
// closes 2 s later or on Enter; other answer types go through the continue button. Each
// showing returns its answer and reaction time exactly once.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "records/EAD.h"
#include "session/questions/EADSection.h"
#include "ui/builder/Surface.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class Button;

class Label;
class PopupVXTA;
class QWidget;

struct PopupVXTAView {
    QPointer<QWidget> root;  // fills the layer; hidden while closed
    QPointer<::Surface> card;
    QPointer<Label> _titleText, _questionText;
    QPointer<QWidget> _answerArea;
    QPointer<Button> _continueButton;
    QPointer<QWidget> _continueButtonArea;  // the button's parent

    static PopupVXTA* Create(QWidget* layer, const QString& name);
};

class PopupVXTA : public Behaviour {
    Q_OBJECT
public:
    // The answer (none for the next-up notice) and the reaction time in seconds.
    using Next = std::function<void(std::optional<QString> answer, float speed)>;

    explicit PopupVXTA(PopupVXTAView built);
    const PopupVXTAView view;

    QColor rightAnswerColor, wrongAnswerColor;
    bool isShowingAnswers = false;
    bool isSubmitted = false;
    bool isEnterEnabled = false;
    std::function<void()> OnContinue;

    void ShowPopup(const VXTA& currentVXTA, const VXTATrial& currentVXTATrial, bool isUpNextPopup, Next next);
    void Submit(const Next& next, std::optional<QString> answer, float speed);
    bool IsShowing() const;
    EADSection* Section() const { return _section; }

    static constexpr double NextUpSeconds = 3.0;
    static constexpr double RevealSeconds = 2.0;

protected:
    void Update() override;

private:
    void Continue(bool isUpNextPopup, const AnswerTemplateKey* answerTemplate, const Next& next);
    void Reveal(const AnswerTemplateKey& answerTemplate);
    Task RunLater(double seconds, int showing);

    QPointer<EADSection> _section;
    double _startTime = 0;
    float _speed = 0;
    int _showing = 0;  // timers of an earlier showing do nothing
};
