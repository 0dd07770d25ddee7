#include "training/display/Fps.h"

#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "ui/theme/HudStyles.h"

#include <QWidget>

#include <cmath>

QString Fps::LabelFor(float timeScale, float frameTime)
{
    if (timeScale != 1) return QStringLiteral("Pause");
    // Ties round to even.
    return QStringLiteral("FPS :") + QString::number(std::nearbyint(frameTime > 0 ? 1 / frameTime : 0));
}

void Fps::Start()
{
    guiStyle = HudStyles::FpsLabel();
    if (auto* host = qobject_cast<QWidget*>(Host())) {
        _view = Label::Create(label, host, guiStyle.pixelSize, guiStyle.color, guiStyle.bold);
        _view->setGeometry(LabelRect);
        _view->show();
        _view->raise();
    }
    StartTask(Run());
}

// Every interface pass, on top of what the host drew this frame.
void Fps::LateUpdate()
{
    if (!_view) return;
    if (_view->Text() != label) _view->SetText(label);
    _view->raise();
}

// The waits run on real time: on game time a pause (time scale 0) would hold the task in its
// wait, and the label could never say "Pause".
Task Fps::Run()
{
    for (;;) {
        if (Time::TimeScale() != 1) {
            label = LabelFor(Time::TimeScale(), 0);
            co_await WaitSecondsRealtime(0.5);
            continue;
        }
        co_await WaitSecondsRealtime(0.1);
        const float dt = Time::DeltaTime();
        count = dt > 0 ? 1 / dt : 0;
        label = LabelFor(1, dt);
        co_await WaitSecondsRealtime(0.5);
    }
}
