/*
 * Builds the group popup's widget tree, collects pointers to its controls in a view struct and
 * moves that struct into the component that drives them. The delete button starts hidden because
 * only the edit mode may show it.
 */
#include "admin/popups/PopupCreateEditGroupView.h"

#include "admin/popups/MemberFormItems.h"
#include "admin/popups/PopupCreateEditGroup.h"
#include "ui/builder/Controls.h"
#include "ui/builder/Popup.h"

#include "engine/core/EngineObject.h"

PopupCreateEditGroup* PopupCreateEditGroupView::Create(QWidget* overlay)
{
    using namespace Builder;
    using namespace MemberFormItems;
    // The builder calls below receive members of v to fill, so v has to exist before the tree is
    // described and stay in place until Make has run.
    PopupCreateEditGroupView v;
    v.frame =
        Popup(PopupCreateEditGroup::CreateText,
              {FieldRow(QStringLiteral("Group name"), QStringLiteral("Enter the group's name"), v.GroupNameInput,
                        "GroupNameInput"),
               FieldRow(QStringLiteral("Description"), QStringLiteral("Describe the group (optional)"),
                        v.GroupDescriptionInput, "GroupDescriptionInput"),
               Row{Spacer(), PushButton(QStringLiteral("Delete group"), ButtonStyles::Danger())
                                 .Name("DeleteGroupButton")
                                 .Visible(false)
                                 .Bind(v.DeleteGroupButton)}
                   .Margins(0)},
              {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Name("CancelButton").Cancels(),
               PushButton(PopupCreateEditGroup::CreateText, ButtonStyles::Primary()).Name("SubmitButton").Submits()})
            .Name(QStringLiteral("PopupCreateEditGroup"))
            .Width(PopupWidth::M)
            .Spacing(Space::S)
            .TitleStyle(TextStyles::PopupTitle())
            .ActionMinimumWidth(Sizes::ActionWidth)
            .Make(overlay);
    // The title isn't bound like the other controls but looked up by object name once the tree
    // exists. The pointer is null if no such label is found, which is why ShowPopup tests it.
    v.HeaderText = v.frame.root->findChild<Label*>(QStringLiteral("TitleText"));
    AddOutline(v.GroupNameInput);
    // Read out before v is moved from, so the call below doesn't depend on the order in which its
    // arguments are evaluated.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupCreateEditGroup>(root, std::move(v));
}
