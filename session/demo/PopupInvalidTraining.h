#pragma once
// Shown when a run ends without any successful trial: return (the exercise's exit, which asks
// first) or try again (a fresh attempt). The training engine sets both events before it opens it.
#include "engine/widgets/Label.h"
#include "ui/popups/PopupFrameView.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>
#include <functional>

class PopupInvalidTraining;

struct PopupInvalidTrainingView {
    PopupFrameView frame;
    QPointer<Label> _text;
    QPointer<Image> BackgroundFade;  // the frame's scrim

    static PopupInvalidTraining* Create(QWidget* layer);
};

class PopupInvalidTraining : public PopupManager {
    Q_OBJECT
public:
    explicit PopupInvalidTraining(PopupInvalidTrainingView built) : PopupManager(built.frame), view(std::move(built)) {}
    const PopupInvalidTrainingView view;

    inline static const QString Text = QStringLiteral(
        "No trial of this session was successful, so it cannot be scored. You can try the session again or "
        "return to the dashboard.");

    std::function<void()> OnReturn, OnTryAgain;

    void Return();
    void TryAgain();
    void CancelFlow(bool) override { Return(); }

protected:
    void Submit() override { TryAgain(); }
};
