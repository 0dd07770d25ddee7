/*
 * Builds the programs page's two popups on an overlay and returns their controllers. Each Create
 * fills a local view through the builder's bindings, with the frame coming from Make, then adds
 * the controller to the frame's root widget and moves the view into it. The caller keeps the
 * controller, and through it reaches the bound fields.
 */
#include "programs/designer/ProgramPopupViews.h"

#include "programs/designer/PopupDeleteProgramError.h"
#include "programs/designer/PopupEditProgram.h"
#include "ui/builder/Popup.h"
#include "ui/theme/ThemePalette.h"
#include "ui/theme/UiIcons.h"

PopupEditProgram* PopupEditProgramView::Create(QWidget* overlay)
{
    using namespace Builder;
    PopupEditProgramView v;
    // Cancel and Save have no slot in the view; Cancels() and Submits() give them their role in
    // the frame. Duplicate has neither role, so it is bound for the controller to handle.
    v.frame = Popup(QStringLiteral("Edit program"),
                    {Text(QStringLiteral("Name"), TextStyles::Label()),
                     Field(Styles::Field(), QStringLiteral("The program's name")).Name("ProgramName").Bind(v._title),
                     Text(QStringLiteral("Description"), TextStyles::Label()),
                     Field(Styles::Field(), QStringLiteral("What the program is for"))
                         .Name("ProgramDescription")
                         .Bind(v._description)},
                    {PushButton(QStringLiteral("Duplicate"), ButtonStyles::Ghost())
                         .Name("DuplicateButton")
                         .Bind(v._duplicateButton),
                     PushButton(QStringLiteral("Cancel"), ButtonStyles::Secondary()).Name("CancelButton").Cancels(),
                     PushButton(QStringLiteral("Save"), ButtonStyles::Primary()).Name("SubmitButton").Submits()})
                  .Name(QStringLiteral("PopupEditProgram"))
                  .Width(PopupWidth::M)
                  .Spacing(Space::S)
                  .TitleStyle(TextStyles::PopupTitle())
                  .ActionsGap(Space::S)
                  .Make(overlay);
    // Taken out first, because the next call gives the view away and must not also read from it.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupEditProgram>(root, std::move(v));
}

PopupDeleteProgramError* PopupDeleteProgramErrorView::Create(QWidget* overlay)
{
    using namespace Builder;
    PopupDeleteProgramErrorView v;
    // The title and both texts are left blank: the message and the member names differ each time
    // and are set through the bound labels. OK is the sole action, as there is nothing to choose.
    v.frame = Popup(QString(),
                    {Text({}, TextStyles::Message()).Name("Message").TextAlign(Qt::AlignHCenter).Bind(v.Message),
                     Text({}, TextStyles::Body().WithWrap()).Name("UsersText").Bind(v.UsersText)},
                    {PushButton(QStringLiteral("OK"), ButtonStyles::Primary()).Name("SubmitButton").Submits()})
                  .Name(QStringLiteral("PopupDeleteProgramError"))
                  .Width(PopupWidth::M)
                  .Padding(Insets::PopupAlert)
                  .Icon(UiIcons::Path(QStringLiteral("alert")))
                  .IconColor(Palette::IconDanger())
                  .Centred()
                  .ActionMinimumWidth(Sizes::ChoiceWidth)
                  .Make(overlay);
    // Read before the view is moved, as in the edit popup.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupDeleteProgramError>(root, std::move(v));
}
