/*
 * Asks for free text in a single-line or multi-line field. Finished edits and stored answers both
 * pass through SetValue, which trims and shortens the text and keeps _value and the field equal.
 */
#include "session/questions/EADQuestionText.h"

#include "ui/builder/Builder.h"
#include "ui/theme/Metrics.h"

EADQuestionText::EADQuestionText(QWidget* parent, bool multiLine) : EADQuestionWidget(parent)
{
    using namespace Builder;
    const auto lines = multiLine ? InputField::LineType::MultiLine : InputField::LineType::SingleLine;
    BuildFrame(Custom<InputField>([lines](QWidget* p) { return new InputField(p, lines); })
                   .With([multiLine](InputField* field) {
                       field->SetStyle(Styles::Field());
                       if (multiLine) field->setMinimumHeight(Sizes::ListMinimumShort);
                   })
                   .Name(QStringLiteral("Answer"))
                   .Bind(_answer));
    AddOutline(_answer);
    _answer->onEndEdit.AddListener(this, [this](const QString&) { UpdateValue(); });
}

void EADQuestionText::Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle)
{
    EADQuestionWidget::Init(question, isSectionMandatory, isSingle);
    // In this class a Max of 0 or less means no length limit, so a negative one is passed on as 0.
    _answer->SetCharacterLimit(std::max(0, _answerTemplate.Max));
    const QString placeholder = CurrentText(question.Placeholder);
    if (!placeholder.isEmpty()) _answer->SetPlaceholder(placeholder);
    SetValue({});
}

void EADQuestionText::SetValue(const QString& text)
{
    HideError();
    QString value = text.trimmed();
    // Trimming comes first, so outer spaces do not use up the limit: with Max 5, "  hello world"
    // becomes "hello".
    if (_answerTemplate.Max > 0 && value.size() > _answerTemplate.Max) value.truncate(_answerTemplate.Max);
    _value = value;
    if (_answer->Text() != value) _answer->SetTextWithoutNotify(value);
}

void EADQuestionText::UpdateValue() { SetValue(_answer->Text()); }

bool EADQuestionText::IsInputValid()
{
    // Reads the field, not _value, because an edit still in progress has not reached SetValue.
    const QString text = _answer->Text().trimmed();
    if (!text.isEmpty() && (_answerTemplate.Max <= 0 || text.size() <= _answerTemplate.Max)) return true;
    ShowError(CannotBeEmpty);
    return false;
}

void EADQuestionText::AutocompleteAnswer(const QuestionAnswers& answers)
{
    // Without a stored answer the field keeps its present text.
    if (const auto stored = GetValueFromDictionary(answers)) SetValue(*stored);
}
