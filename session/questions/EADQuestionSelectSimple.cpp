/*
 * Offers the template's items as a column with one choice, stored as its position. A listener can
 * take over what follows a click, and options can be disabled or coloured from outside. StoredInt,
 * the number reader defined here, also serves the other choice questions.
 */
#include "session/questions/EADQuestionSelectSimple.h"

#include "ui/builder/Builder.h"

std::optional<int> StoredInt(const std::optional<QString>& stored)
{
    if (!stored) return std::nullopt;
    bool ok = false;
    // " 3 " reads as 3, while empty text, "3.5" or a number too large for int gives nothing.
    const int value = stored->trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

EADQuestionSelectSimple::EADQuestionSelectSimple(QWidget* parent) : EADQuestionChoice(parent)
{
    BuildFrame(Strip(Layout::Down));
}

void EADQuestionSelectSimple::Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle)
{
    EADQuestionWidget::Init(question, isSectionMandatory, isSingle);
    MakeOptions(ItemTexts(_answerTemplate));
}

bool EADQuestionSelectSimple::IsInputValid()
{
    if (ChosenIndex() >= 0) return true;
    ShowError(SelectAnOption);
    return false;
}

QString EADQuestionSelectSimple::GetAnswer()
{
    const int chosen = ChosenIndex();
    // Empty text means no choice, as "0" is the first option.
    return chosen >= 0 ? QString::number(chosen) : QString();
}

void EADQuestionSelectSimple::AutocompleteAnswer(const QuestionAnswers& answers)
{
    const auto index = StoredInt(GetValueFromDictionary(answers));
    if (index && *index >= 0 && *index < int(_options.size())) RestoreClick(*index);
}

void EADQuestionSelectSimple::SetOptionsDisabled(bool disabled)
{
    for (const auto& option : _options)
        if (option) option->SetInteractable(!disabled);
}

void EADQuestionSelectSimple::SetOptionColor(int position, const QColor& color)
{
    if (position >= 0 && position < int(_options.size()) && _options[std::size_t(position)])
        _options[std::size_t(position)]->SetFrameOverride(color);
}

void EADQuestionSelectSimple::SetOptionsEventListener(std::function<void()> listener)
{
    _listener = std::move(listener);
}

void EADQuestionSelectSimple::OnOptionClicked(int index)
{
    // Without a listener the base handling applies in full.
    if (!_listener) return EADQuestionChoice::OnOptionClicked(index);
    SelectOption(index);
    const auto listener = _listener;  // the listener may close the popup that holds this widget
    // Nothing may touch this widget after the call, since it may no longer exist.
    listener();
}
