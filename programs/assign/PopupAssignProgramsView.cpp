/*
 * Builds the whole popup on an overlay and returns its controller. The builder tree fills one
 * local view through its Bind calls; the tabs, the queue editor and the confirmation dialog are
 * then set up on the built widgets. Last, the view moves into the PopupAssignPrograms component on
 * the frame's root. The steps depend on this order, since the later ones use pointers that the
 * earlier ones fill.
 */
#include "programs/assign/PopupAssignProgramsView.h"

#include "programs/assign/ListReordering.h"
#include "programs/assign/PopupAssignPrograms.h"
#include "ui/builder/Popup.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"

PopupAssignPrograms* PopupAssignProgramsView::Create(QWidget* overlay)
{
    using namespace Builder;
    // The tree below binds to this variable's members, so it must stay where it is until the tree
    // is built, and it is moved only in the return statement.
    PopupAssignProgramsView v;
    // The Stack lays the queue editor, the loading card and the problem card over one another, and
    // the controller switches the two cards. ListLoader is bound to the text, not to its card, and
    // the controller reaches the card as the text's parent. Wrapping that text in another
    // container would make it hide the wrong widget. LoadProblem is bound to its card directly and
    // starts hidden, as does the saving text.
    v.frame =
        Popup(QStringLiteral("ASSIGN PROGRAMS"),
              {Row{Column{Text({}, TextStyles::CaptionStrong()).Name(QStringLiteral("LeftTitle")).Bind(v.LeftTitle),
                          Card(SurfaceStyles::Panel(),
                               {Scroll{PickNames(v.ContentLeftSection, QStringLiteral("ContentLeftSection")),
                                       Spacer()}
                                    .Margins(Insets::None)
                                    .Name(QStringLiteral("LeftScroll"))
                                    .Bind(v.LeftScroll)})
                              .Margins(Insets::None)
                              .Stretch(1)}
                       .Spacing(Space::S)
                       .Margins(Insets::None)
                       .FixedWidth(Sizes::QueueNamesWidth),
                   Column{v.tabs.Item(QStringLiteral("Category")),
                          Stack{v.queue.Item(QStringLiteral("AVAILABLE PROGRAMS"), QStringLiteral("PROGRAM QUEUE")),
                                Card(SurfaceStyles::Panel(),
                                     {Text(QStringLiteral("Loading the program queue\u2026"), TextStyles::BodyMuted())
                                          .Bind(v.ListLoader)})
                                    .Margins(Insets::Band)
                                    .Name(QStringLiteral("ListLoader"))
                                    .Align(Qt::AlignCenter),
                                Card(SurfaceStyles::Notice(),
                                     {Text(PopupAssignPrograms::LoadProblemText, TextStyles::Body().WithWrap()),
                                      PushButton(QStringLiteral("Try again"), ButtonStyles::Primary())
                                          .Name(QStringLiteral("RetryButton"))
                                          .Align(Qt::AlignLeft)
                                          .Bind(v.RetryButton)})
                                    .Margins(Insets::Band)
                                    .Spacing(Space::S)
                                    .Name(QStringLiteral("LoadProblem"))
                                    .Align(Qt::AlignCenter)
                                    .Visible(false)
                                    .Bind(v.LoadProblem)}
                              .Stretch(1)}
                       .Spacing(Space::M)
                       .Margins(Insets::None)
                       .Stretch(1)}
                   .Spacing(Space::L),
               Text(QStringLiteral("Saving\u2026"), TextStyles::BodyMuted())
                   .Name(QStringLiteral("SubmitLoader"))
                   .Visible(false)
                   .Bind(v.SubmitLoader)},
              {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Name(QStringLiteral("CancelButton")).Cancels(),
               PushButton(QStringLiteral("SAVE"), ButtonStyles::Primary()).Name(QStringLiteral("SubmitButton")).Submits()})
            .Name(QStringLiteral("PopupAssignPrograms"))
            .Width(PopupWidth::Queue)
            .Spacing(Space::M)
            .TitleStyle(TextStyles::PopupTitle())
            .ActionMinimumWidth(Sizes::ActionWidth)
            .Make(overlay);
    // Needs the built tab widgets, so it follows the tree. The controller's constructor later sets
    // its handler on tabs.bar, which must exist by then.
    v.tabs.Wire();
    // This moves v.queue into the new controller. Afterwards its widgets are reached through
    // v.ListReordering->view, as OnQueue does for the right scroll area.
    v.ListReordering = v.queue.Make();
    // Opened above the editor, so it is made after it.
    v.PopupConfirm = PopupConfirmView::Create(overlay, QStringLiteral("AssignProgramsConfirm"));
    // One dialog serves both: the queue editor's own questions and the skip question in
    // SkipProgram.
    v.ListReordering->PopupConfirm = v.PopupConfirm;
    // Read before the return statement, where `v` is moved in the same call that needs the root.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupAssignPrograms>(root, std::move(v));
}
