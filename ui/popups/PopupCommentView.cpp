/*
 * Builds the popup around one custom multi-line field, then hands the view with its bound field
 * pointer to the controller. The controller reads and writes the text only through that pointer,
 * so the binding has to be in place before the view is moved.
 */
#include "ui/popups/PopupCommentView.h"

#include "engine/widgets/Styles.h"
#include "ui/builder/Popup.h"
#include "ui/popups/PopupComment.h"

PopupComment* PopupCommentView::Create(QWidget* overlay)
{
    using namespace Builder;
    PopupCommentView v;
    // Bind is given v's own _inputField, so v has to stay where it is until Make has returned.
    v.frame = Popup(TitleText,
                    {Custom<InputField>([](QWidget* parent) { return new InputField(parent, InputField::LineType::MultiLine); })
                         .With([](InputField* field) {
                             field->SetStyle(Styles::Field());
                             field->SetPlaceholder(PlaceholderText);
                             field->setMinimumHeight(Sizes::ListMinimumShort);
                         })
                         .Name(QStringLiteral("CommentInput"))
                         .Bind(v._inputField)},
                    {PushButton(QStringLiteral("CANCEL"), ButtonStyles::Secondary()).Name(QStringLiteral("CancelButton")).Cancels(),
                     PushButton(QStringLiteral("SAVE"), ButtonStyles::Primary()).Name(QStringLiteral("SubmitButton")).Submits()})
                  .Name(QStringLiteral("PopupComment"))
                  .Width(PopupWidth::M)
                  .TitleStyle(TextStyles::PopupTitle())
                  .ActionMinimumWidth(Sizes::ActionWidth)
                  .Make(overlay);
    // Taken before v is moved into the controller, because the argument order of the next call
    // does not guarantee that root would be read first.
    QWidget* root = v.frame.root;
    return Engine::AddComponent<PopupComment>(root, std::move(v));
}
