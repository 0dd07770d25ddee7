#pragma once
// A trainer's walk through a questionnaire as trainees see it: the pre-session or the
// post-session pages the questionnaire list handed over, one per step, with the session's
// rendering, validation and navigation; answers are kept only for going back and forth,
// nothing is recorded or sent, and the end goes back to the dashboard.
#include "session/wizards/TrainingPopup.h"

class EadPreview : public TrainingPopup {
    Q_OBJECT
public:
    explicit EadPreview(TrainingPopupView built);

    QPointer<QWidget> _loader;  // shown while the dashboard loads

    void ClickSkipButton() override;
    void SaveStepInfo(int step) override;
    void SetStep(int step) override;
    void SetupButtons(int step) override;
    EADItem GetStepEAD(int step) override;
    void RenderStepNavigator() override;
    void ReturnToDashboard() override;
    void SaveEAD() override;  // never reached: a preview records nothing

    inline static const QString EndText = QStringLiteral("End Preview");

protected:
    void Start() override;

private:
    std::vector<EADItem> _pages;
    bool _left = false;
};
