#pragma once
// The popup after the demo trial: see the movement again (the session starts over) or go on
// with the tour. Its wording follows whether the trainee's program is an assessment.
#include "engine/widgets/Label.h"
#include "ui/popups/PopupFrameView.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>
#include <functional>

class PostDemo;

struct PostDemoView {
    PopupFrameView frame;
    QPointer<Button> _showAgain;
    QPointer<Label> _text;

    static PostDemo* Create(QWidget* layer);
};

class PostDemo : public PopupManager {
    Q_OBJECT
public:
    explicit PostDemo(PostDemoView built);
    const PostDemoView view;

    inline static const QString AssessmentText = QStringLiteral(
        "<align=center><size=120%>Did you follow the targets?</size></align>\n\nDuring the full exercise you will be "
        "asked to identify the primary targets. The difficulty of the exercise will fluctuate depending on your "
        "answers, so be prepared for changes in speed, duration and number of targets.\n\nAre you ready to begin or "
        "would you like to restart the demo?");
    inline static const QString TrainingText = QStringLiteral(
        "<align=center><size=120%>Did you follow the targets?</size></align>\n\nDuring the full exercise you will be "
        "asked to identify the primary targets. Are you ready to begin the session or would you like to see the "
        "movement phase again?");

    std::function<void()> OnSubmit;  // the demo tour's next step
    // isAssessment: the trainee's current program; resetSession: the session starts over in full.
    void ShowPopup(bool isAssessment, std::function<void()> resetSession);
    void ShowAgain();
    void CancelFlow(bool isResetFields) override;

protected:
    void Submit() override;

private:
    std::function<void()> _resetSession;
};
