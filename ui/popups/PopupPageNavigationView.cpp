/*
 * Declares the popup with the builder and puts its controller on the built root, which takes over
 * the view with its widget pointers.
 */
#include "ui/popups/PopupPageNavigationView.h"

#include "engine/widgets/Styles.h"
#include "ui/builder/Popup.h"
#include "ui/popups/PopupPageNavigation.h"

PopupPageNavigation* PopupPageNavigationView::Create(QWidget* overlay)
{
    using namespace Builder;
    PopupPageNavigationView v;
    // Bind ties the built field to v._input, which is usable only after Make has run.
    v.frame = Popup(TitleText,
                    {Field(Styles::Field(), QStringLiteral("Page number")).Name(QStringLiteral("PageInput")).Bind(v._input)},
                    {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Name(QStringLiteral("CancelButton")).Cancels(),
                     PushButton(QStringLiteral("GO"), ButtonStyles::Primary()).Name(QStringLiteral("SubmitButton")).Submits()})
                  .Name(QStringLiteral("PopupPageNavigation"))
                  .Width(PopupWidth::S)
                  .TitleStyle(TextStyles::PopupTitle())
                  .ActionMinimumWidth(Sizes::ActionWidth)
                  .Make(overlay);
    // Taken out first: argument order is unspecified, so v.frame.root must not be read in the call
    // that moves v.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupPageNavigation>(root, std::move(v));
}
