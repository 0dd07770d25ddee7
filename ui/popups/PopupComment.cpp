/*
 * Opens the comment field with a given text and, on submit, hands the edited text to the callback
 * stored at that opening.
 */
#include "ui/popups/PopupComment.h"

void PopupComment::ShowPopup(const QString& comment, std::function<void(const QString&)> onSubmit)
{
    ShowPopup();
    _onSubmit = std::move(onSubmit);
    // Filled after the base opening, so the passed comment is what ends up in the field whatever
    // opening did to it.
    if (view._inputField) view._inputField->SetText(comment);
}

void PopupComment::ResetFields()
{
    if (view._inputField) view._inputField->SetText({});
}

QString PopupComment::Cut(const QString& text, int maxUnits)
{
    // A negative limit means no limit.
    if (maxUnits < 0 || text.size() <= maxUnits) return text;
    int end = maxUnits;
    // With maxUnits 3 and "ab" followed by an emoji (4 units), unit 2 is a high surrogate, so end
    // drops from 3 to 2 and "ab" is returned.
    if (end > 0 && text.at(end - 1).isHighSurrogate()) --end;
    return text.left(end);
}

void PopupComment::Submit()
{
    // The text is read before the reset empties the field.
    const QString comment = Cut(view._inputField ? view._inputField->Text() : QString(), _maxCharacter);
    // The local copy can still be called after HidePopup, even if closing destroys this popup or a
    // new opening replaces the member.
    const auto onSubmit = _onSubmit;
    HidePopup(true);
    if (onSubmit) onSubmit(comment);
}
