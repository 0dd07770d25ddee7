/*
 * Reads, shows and restores a date answer in one text format. Typed and stored text both go
 * through SetValue, which normalises them, while a calendar pick is already a date and is only
 * formatted. The field's text is the sole record of the answer, so GetAnswer and IsInputValid read
 * it directly.
 */
#include "session/questions/EADQuestionDate.h"

#include "session/questions/QuestionCalendar.h"
#include "ui/ValidationUtils.h"
#include "ui/builder/Builder.h"
#include "ui/calendars/CalendarSources.h"

#include "engine/platform/CultureFormat.h"

// The invariant culture keeps the text the same on every machine: 5 March 2024 gives 03/05/2024.
QString QuestionDates::Format(QDate date) { return CultureFormat::Invariant().toString(date, QStringLiteral("MM'/'dd'/'yyyy")); }

QString QuestionDates::Normalise(const QString& typed)
{
    QDateTime read;
    // Text that can't be read as a date becomes empty instead of being kept.
    return ValidationUtils::ValidateDate(typed.trimmed(), read) ? Format(read.date()) : QString();
}

bool QuestionDates::Reads(const QString& text)
{
    QDateTime read;
    return ValidationUtils::ValidateDate(text, read);
}

QString QuestionDates::Error() { return QStringLiteral("Select a date (e.g. ") + Format(CalendarDates::Today()) + ")"; }

EADQuestionDate::EADQuestionDate(QWidget* parent) : EADQuestionWidget(parent)
{
    using namespace Builder;
    BuildFrame(Row{Field(Styles::Field(), QStringLiteral("MM/DD/YYYY")).FixedWidth(Sizes::ActionWidthWide).Name(QStringLiteral("Answer")).Bind(_answer),
                   PushButton(QStringLiteral("Calendar"), ButtonStyles::Secondary()).Name(QStringLiteral("CalendarButton")).Bind(_calendarBtn),
                   Spacer()}
                   .Spacing(Space::S));
    AddOutline(_answer);
    _answer->onEndEdit.AddListener(this, [this](const QString&) { UpdateValue(); });
    _calendarBtn->onClick.AddListener(this, [this] { ShowCalendar(); });
    // The keyboard reaches the field, not this button, in line with GetSelectableInput.
    _calendarBtn->SetKeyboardFocusable(false);
}

void EADQuestionDate::Init(const EADQuestion& question, bool isSectionMandatory, bool isSingle)
{
    EADQuestionWidget::Init(question, isSectionMandatory, isSingle);
    SetValue({});
}

void EADQuestionDate::SetValue(const QString& text)
{
    HideError();
    // Replacing the text without notifying keeps this rewrite from counting as another edit.
    _answer->SetTextWithoutNotify(QuestionDates::Normalise(text));
}

void EADQuestionDate::UpdateValue() { SetValue(_answer->Text()); }

bool EADQuestionDate::IsInputValid()
{
    if (QuestionDates::Reads(_answer->Text())) return true;
    ShowError(QuestionDates::Error());
    return false;
}

void EADQuestionDate::AutocompleteAnswer(const QuestionAnswers& answers)
{
    // Without a stored answer the field stays as Init left it.
    if (const auto stored = GetValueFromDictionary(answers)) SetValue(*stored);
}

void EADQuestionDate::ShowCalendar()
{
    QuestionCalendar::Open(this, _answer->Text(), [this](QDate date) {
        HideError();
        _answer->SetTextWithoutNotify(QuestionDates::Format(date));
    });
}
