/*
 * Builds a question answered by two dates and keeps both fields in normalised form. An edit to
 * either field ends in UpdateValue, which sends both texts back through SetValue; a picked
 * calendar date or a stored answer lands in the same fields, and GetAnswer reads them from there.
 * The first field uses the inherited error display, while the second has its own label and outline
 * list.
 */
#include "session/questions/EADQuestionRangeDate.h"

#include "session/questions/QuestionCalendar.h"
#include "ui/builder/Builder.h"
#include "ui/hover/CustomOutline.h"

EADQuestionRangeDate::EADQuestionRangeDate(QWidget* parent) : EADQuestionWidget(parent)
{
    using namespace Builder;
    auto dateField = [](QPointer<InputField>& field, QPointer<Button>& button, const QString& name) {
        return Row{Field(Styles::Field(), QStringLiteral("MM/DD/YYYY")).FixedWidth(Sizes::ActionWidthWide).Name(name).Bind(field),
                   PushButton(QStringLiteral("Calendar"), ButtonStyles::Secondary()).Bind(button)}
            .Spacing(Space::S);
    };
    BuildFrame(Row{dateField(_answer, _calendarBtn, QStringLiteral("Answer")).Align(Qt::AlignTop),
                   Text(QStringLiteral("\u2013"), TextStyles::Body()),
                   Column{dateField(_answer2, _calendarBtn2, QStringLiteral("Answer2")),
                          Text({}, TextStyles::Error()).Name(QStringLiteral("Error2")).Visible(false).Bind(_errorText2)}
                       .Spacing(Space::XS),
                   Spacer()}
                   .Spacing(Space::M));
    AddOutline(_answer);
    AddOutline(_answer2);
    // AddOutline has just put the second field's outline last in _answerOutlines. It moves to its
    // own list here so that ShowSecondError can colour it apart from the first, which is why this
    // must directly follow the second AddOutline.
    _answerOutlines2.push_back(_answerOutlines.back());
    _answerOutlines.pop_back();
    _answer->onEndEdit.AddListener(this, [this](const QString&) { UpdateValue(); });
    _answer2->onEndEdit.AddListener(this, [this](const QString&) { UpdateValue(); });
    _calendarBtn->onClick.AddListener(this, [this] { ShowCalendar(0); });
    _calendarBtn2->onClick.AddListener(this, [this] { ShowCalendar(1); });
    _calendarBtn->SetKeyboardFocusable(false);
    _calendarBtn2->SetKeyboardFocusable(false);
}

void EADQuestionRangeDate::Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle)
{
    EADQuestionWidget::Init(question, isSectionMandatory, isSingle);
    _errorText2->SetColor(_errorColor);
    SetValue(0, {});
}

// Any index other than 0 means the second field. That field's error is cleared because the new
// text has not been checked yet.
void EADQuestionRangeDate::SetValue(int index, const QString& text)
{
    if (index == 0) HideError();
    else HideSecondError();
    (index == 0 ? _answer : _answer2)->SetTextWithoutNotify(QuestionDates::Normalise(text));
}

// Both fields are rewritten whichever one was edited, so both errors disappear until the next
// IsInputValid.
void EADQuestionRangeDate::UpdateValue()
{
    SetValue(0, _answer->Text());
    SetValue(1, _answer2->Text());
}

bool EADQuestionRangeDate::IsInputValid()
{
    // Both texts are read before any error is shown, so one pass marks both bad dates instead of
    // stopping at the first.
    const bool first = QuestionDates::Reads(_answer->Text());
    const bool second = QuestionDates::Reads(_answer2->Text());
    if (!first) ShowError(QuestionDates::Error());
    if (!second) ShowSecondError(QuestionDates::Error());
    return first && second;
}

void EADQuestionRangeDate::AutocompleteAnswer(const QuestionAnswers& answers)
{
    const auto stored = GetValueFromDictionary(answers);
    if (!stored) return;
    const QStringList parts = stored->split(',');
    // Splitting gives at least one part even for empty text, so parts[0] exists. Without a comma
    // only the first field is set, and parts after the second are ignored.
    SetValue(0, parts[0]);
    if (parts.size() > 1) SetValue(1, parts[1]);
}

void EADQuestionRangeDate::ShowCalendar(int index)
{
    InputField* field = index == 0 ? _answer : _answer2;
    // The callback captures the index, not the local pointer, and looks the field up again when a
    // date arrives.
    QuestionCalendar::Open(this, field->Text(), [this, index](QDate date) {
        if (index == 0) HideError();
        else HideSecondError();
        (index == 0 ? _answer : _answer2)->SetTextWithoutNotify(QuestionDates::Format(date));
    });
}

void EADQuestionRangeDate::ShowSecondError(const QString& message)
{
    _errorText2->SetText(message);
    _errorText2->setVisible(true);
    for (const auto& outline : _answerOutlines2)
        if (outline) outline->OverrideColor(_errorColor);
}

void EADQuestionRangeDate::HideSecondError()
{
    _errorText2->SetText({});
    _errorText2->setVisible(false);
    for (const auto& outline : _answerOutlines2)
        if (outline) outline->RemoveColorOverride();
}
