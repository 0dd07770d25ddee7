/*
 * Builds the popup after the demo trial and carries out its three choices. ShowPopup stores the
 * reset function and picks the text before opening, so it is the way in: ShowAgain depends on that
 * function to restart the session. Submit goes on through OnSubmit, and cancelling loads the
 * dashboard.
 */
#include "session/demo/PostDemo.h"

#include "core/SceneNames.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "ui/builder/Popup.h"

PostDemo* PostDemoView::Create(QWidget* layer)
{
    using namespace Builder;
    PostDemoView v;
    v.frame = Popup(QString(), {Text(PostDemo::TrainingText, TextStyles::Body().WithWrap()).Bind(v._text)},
                    {PushButton(QStringLiteral("EXIT"), ButtonStyles::Ghost()).Name("PostDemoCancel").Cancels(),
                     PushButton(QStringLiteral("SEE AGAIN"), ButtonStyles::Secondary()).Name("PostDemoShowAgain").Bind(v._showAgain),
                     PushButton(QStringLiteral("CONTINUE"), ButtonStyles::Primary()).Name("PostDemoSubmit").Submits()})
                  .Name(QStringLiteral("PostDemo"))
                  .Width(PopupWidth::XL)
                  .Make(layer);
    // Both texts carry align and size tags, which would otherwise show as plain characters.
    if (v._text) v._text->SetRichText(true);
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PostDemo>(root, std::move(v));
}

PostDemo::PostDemo(PostDemoView built) : PopupManager(built.frame), view(std::move(built))
{
    // EXIT and CONTINUE are marked as cancel and submit; this third button has no such role and
    // needs its own listener.
    if (view._showAgain) view._showAgain->onClick.AddListener(this, [this] { ShowAgain(); });
}

void PostDemo::ShowPopup(bool isAssessment, std::function<void()> resetSession)
{
    _resetSession = std::move(resetSession);
    if (view._text) view._text->SetText(isAssessment ? AssessmentText : TrainingText);
    PopupManager::ShowPopup();
}

void PostDemo::ShowAgain()
{
    if (const auto reset = _resetSession) reset();
    // Set before HidePopup, so that the closing can take it into account.
    _isHideParentAfterClose = true;  // the popup and its layer: the trial runs again
    HidePopup(false);
}

void PostDemo::Submit()
{
    PostSubmit();
    if (const auto submit = OnSubmit) submit();
}

void PostDemo::CancelFlow(bool)
{
    // The scale is global and would carry over into the dashboard scene.
    Time::SetTimeScale(1);
    SceneManager::Get().LoadScene(SceneNames::EndUserDashboard);
}
