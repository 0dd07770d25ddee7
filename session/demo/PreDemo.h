#pragma once
// The popup before the demo trial, opened by the demo tour's action step: its start shows the
// exercise (which runs the trial); its cancel goes back to the trainee dashboard.
#include "engine/widgets/Label.h"
#include "ui/popups/PopupFrameView.h"
#include "ui/popups/PopupManager.h"

#include <QPointer>

class PreDemo;

struct PreDemoView {
    PopupFrameView frame;
    QPointer<Label> _text;

    static PreDemo* Create(QWidget* layer);
};

class PreDemo : public PopupManager {
    Q_OBJECT
public:
    explicit PreDemo(PreDemoView built) : PopupManager(built.frame), view(std::move(built)) {}
    const PreDemoView view;
    QPointer<QObject> _exercise;  // the exercise object; shown, it starts its run

    inline static const QString Text = QStringLiteral(
        "Follow the highlighted targets with your eyes while all the balls move. When they stop, pick out the "
        "targets you followed.");

    void CancelFlow(bool isResetFields) override;

protected:
    void Submit() override;
};
