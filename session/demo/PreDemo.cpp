/*
 * Builds the popup before the demo trial; its start activates the exercise and its cancel returns
 * to the dashboard. _exercise is not set by Create, so it has to be assigned before the popup is
 * submitted.
 */
#include "session/demo/PreDemo.h"

#include "core/SceneNames.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "ui/builder/Popup.h"

PreDemo* PreDemoView::Create(QWidget* layer)
{
    using namespace Builder;
    PreDemoView v;
    v.frame = Popup(QStringLiteral("Try the exercise"),
                    {Text(PreDemo::Text, TextStyles::Body().WithWrap()).TextAlign(Qt::AlignHCenter).Bind(v._text)},
                    {PushButton(QStringLiteral("BACK"), ButtonStyles::Secondary()).Name("PreDemoCancel").Cancels(),
                     PushButton(QStringLiteral("START"), ButtonStyles::Primary()).Name("PreDemoSubmit").Submits()})
                  .Name(QStringLiteral("PreDemo"))
                  .Width(PopupWidth::L)
                  .Centred()
                  .Make(layer);
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PreDemo>(root, std::move(v));
}

void PreDemo::Submit()
{
    // With no exercise set, or one already destroyed, this only logs, and the popup still closes.
    if (_exercise) Engine::SetActive(_exercise, true);
    else qWarning("The demo has no exercise to start");
    HidePopup(false);
}

void PreDemo::CancelFlow(bool)
{
    // Normal speed is restored first, so the dashboard does not inherit a changed time scale.
    Time::SetTimeScale(1);
    SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
}
