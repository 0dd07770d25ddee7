/*
 * Builds the popup for a run without a successful trial and passes its two choices on to handlers
 * set from outside. RETURN arrives through CancelFlow and TRY AGAIN through Submit; a choice
 * without a handler calls nothing. Return leaves the popup open, while TryAgain closes it.
 */
#include "session/demo/PopupInvalidTraining.h"

#include "engine/core/EngineObject.h"
#include "ui/builder/Popup.h"
#include "ui/theme/UiIcons.h"

PopupInvalidTraining* PopupInvalidTrainingView::Create(QWidget* layer)
{
    using namespace Builder;
    PopupInvalidTrainingView v;
    v.frame = Popup(QStringLiteral("No successful trial"),
                    {Text(PopupInvalidTraining::Text, TextStyles::BodyMuted().WithWrap())
                         .TextAlign(Qt::AlignHCenter | Qt::AlignTop)
                         .Bind(v._text)},
                    {PushButton(QStringLiteral("RETURN"), ButtonStyles::Secondary()).Name("InvalidReturn").Cancels(),
                     PushButton(QStringLiteral("TRY AGAIN"), ButtonStyles::Primary()).Name("InvalidTryAgain").Submits()})
                  .Name(QStringLiteral("PopupInvalidTraining"))
                  .Width(PopupWidth::L)
                  .Padding(Insets::PopupAlert)
                  .TitleStyle(TextStyles::PopupTitle())
                  .Icon(UiIcons::Path(QStringLiteral("alert")))
                  .IconColor(Palette::IconWarning())
                  .Centred()
                  .Make(layer);
    v.BackgroundFade = v.frame.scrim;
    // Taken out first, because v is moved away in the same call that needs root.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupInvalidTraining>(root, std::move(v));
}

void PopupInvalidTraining::Return()
{
    // The exit asks first and its own popup opens above this one; cancelling it comes back here.
    if (const auto onReturn = OnReturn) onReturn();
}

void PopupInvalidTraining::TryAgain()
{
    // The copy keeps the function alive while it runs, even if the handler replaces OnTryAgain.
    const auto tryAgain = OnTryAgain;
    if (tryAgain) tryAgain();
    // Runs with or without a handler, so the popup closes either way.
    HidePopup(true);
}
