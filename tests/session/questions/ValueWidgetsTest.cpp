// The typed and slid questions, each as rows of (set-up, action, answer, valid, error).
#include "tests/session/questions/QuestionFixture.h"

#include "session/questions/EADQuestionDate.h"
#include "session/questions/EADQuestionNumber.h"
#include "session/questions/EADQuestionRange.h"
#include "session/questions/EADQuestionRangeDate.h"
#include "session/questions/EADQuestionText.h"
#include "ui/calendars/CalendarPopup.h"
#include "ui/calendars/CalendarSources.h"

#include <functional>

namespace {
// Checks the questions whose answer is typed or slid: text, numbers, sliders, dates and date
// pairs. The table test takes each row through one cycle of build, act, read the answer, validate
// and read the error, with Type and Restore supplying the act. The later tests look at what a row
// cannot show, such as button states, field widths, step labels, the second error of a pair and
// the calendar. Typed input is normalised when editing ends, so setting a field's text without
// invoking onEndEdit does not finish an entry.
class ValueWidgetsTest : public QuestionFixture {};

// One row of the table. An empty action leaves the widget as Init made it, and error is the text
// expected after IsInputValid has run.
struct Case {
    const char* name;
    EADQuestion question;
    std::function<void(EADQuestionWidget*)> action;
    QString answer;
    bool valid;
    QString error;
};

// Typed into the widget's field, then editing ends as when the focus leaves.
std::function<void(EADQuestionWidget*)> Type(const QString& text)
{
    // The text is captured by value because the function runs after Type has returned. For a date
    // pair the selectable input is the first field, so the second has to be filled separately.
    return [text](EADQuestionWidget* w) {
        auto* field = qobject_cast<InputField*>(w->GetSelectableInput());
        ASSERT_TRUE(field);
        field->SetText(text);
        field->onEndEdit.Invoke(field->Text());
    };
}

std::function<void(EADQuestionWidget*)> Restore(const QString& stored)
{
    // Stores the answer under the widget's own Instance, the key it looks itself up by.
    return [stored](EADQuestionWidget* w) { w->AutocompleteAnswer({{w->Instance, stored}}); };
}

// The date error quotes the current day as its example, so the expected text has to be worked out
// at run time.
QString Today() { return QuestionDates::Format(CalendarDates::Today()); }
}

TEST_F(ValueWidgetsTest, EachValueQuestionAnswersChecksAndRestores)
{
    // For text, Max is a length. Trimming comes first: "   hello world and more " loses its outer
    // blanks and is then cut to ten characters, "hello worl". Cutting first would have kept just
    // "hello w".
    const EADQuestion text10 = Question("q", "Text", 0, 10);
    const EADQuestion whole = Question("q", "Number", 0, 20);
    const EADQuestion decimal = Question("q", "Number", -10, 5, {}, "numeric");
    // Whole numbers drop their fraction instead of rounding, so 7.9 gives 7, and letters read as 0
    // before the bounds apply. Dates are read month first, and a year in front is refused. A pair
    // keeps its comma when the second date is missing; that row expects no error text because
    // _errorText belongs to the first field, which is filled.
    const std::vector<Case> cases = {
        {"text Max 10 restored trimmed then cut", text10, Restore("   hello world and more "), "hello worl", true, ""},
        {"text typed with blanks around", Question("q", "Text"), Type("  fine  "), "fine", true, ""},
        {"text of blanks only", Question("q", "Text"), Type("    "), "", false, "Cannot be empty"},
        {"text never typed", Question("q", "String"), {}, "", false, "Cannot be empty"},
        {"whole 0..20 typed 25", whole, Type("25"), "20", true, ""},
        {"whole 0..20 typed -3", whole, Type("-3"), "0", true, ""},
        {"whole 0..20 typed 7.9", whole, Type("7.9"), "7", true, ""},
        {"whole 0..20 typed letters", whole, Type("abc"), "0", true, ""},
        {"whole restored from 12", whole, Restore("12"), "12", true, ""},
        {"decimal typed 2.50 answers 2.5", decimal, Type("2.50"), "2.5", true, ""},
        {"decimal typed below Min", decimal, Type("-11"), "-10", true, ""},
        {"slider restored from 2", Question("q", "Range", 0, 3), Restore("2"), "2.0", true, ""},
        {"slider restored from letters", Question("q", "Range", 1, 3), Restore("x"), "1.0", true, ""},
        {"date 7/4/2024", Question("q", "Date"), Type("7/4/2024"), "07/04/2024", true, ""},
        {"date 3-7-2024", Question("q", "Date"), Type("3-7-2024"), "03/07/2024", true, ""},
        {"date 2024/07/04", Question("q", "Date"), Type("2024/07/04"), "", false, "Select a date (e.g. " + Today() + ")"},
        {"date restored", Question("q", "Date"), Restore("12/31/2023"), "12/31/2023", true, ""},
        {"date pair restored", Question("q", "RangeDate"), Restore("01/02/2024,3/4/2024"), "01/02/2024,03/04/2024", true, ""},
        {"date pair restored without a comma", Question("q", "RangeDate"), Restore("01/02/2024"), "01/02/2024,", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EADSection* section = Build(Section({c.question}));
        ASSERT_EQ(section->QuestionWidgets.size(), 1u);
        EADQuestionWidget* w = section->QuestionWidgets[0];
        if (c.action) c.action(w);
        EXPECT_EQ(w->GetAnswer(), c.answer);
        // Runs before the error text is read, since the row expects the text this check leaves
        // behind.
        EXPECT_EQ(w->IsInputValid(), c.valid);
        EXPECT_EQ(w->_errorText->Text(), c.error);
        delete section;
    }
}

TEST_F(ValueWidgetsTest, WholeNumbersClampAndTurnTheButtonsOffAtTheirEnds)
{
    auto* number = One<EADQuestionNumber>(Question("q", "Number", 1, 5));
    EXPECT_EQ(number->_answer->Text(), "1");  // the larger of 0 and Min
    EXPECT_FALSE(number->_decreaseBtn->Interactable());
    EXPECT_EQ(number->_decreaseBtn->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(number->_increaseBtn->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(number->_increaseBtn->Interactable());
    Type("7")(number);
    EXPECT_EQ(number->_answer->Text(), "5");
    EXPECT_FALSE(number->_increaseBtn->Interactable());
    Type("2.7")(number);
    EXPECT_EQ(number->_answer->Text(), "2");
    Type("letters")(number);
    EXPECT_EQ(number->_answer->Text(), "1");  // reads as 0, raised to Min

    auto* twenty = One<EADQuestionNumber>(Question("q", "Number", 0, 20));
    Type("25")(twenty);
    EXPECT_FALSE(twenty->_increaseBtn->Interactable());
    EXPECT_TRUE(twenty->_decreaseBtn->Interactable());
    Type("-3")(twenty);
    EXPECT_FALSE(twenty->_decreaseBtn->Interactable());
    // After -3 was raised to 0, two presses give 2; the click event invoked directly then takes it
    // to 1.
    twenty->_increaseBtn->Press();
    twenty->_increaseBtn->Press();
    EXPECT_EQ(twenty->GetAnswer(), "2");
    twenty->_decreaseBtn->onClick.Invoke();
    EXPECT_EQ(twenty->GetAnswer(), "1");
}

TEST_F(ValueWidgetsTest, DecimalFieldsWidenByTenUnitsACharacterPastTheFirst)
{
    struct Width {
        int min, max;
        QString dataType;
        int extra;
    };
    // For whole numbers a Max of 5 is one character and adds nothing, while 20 is two and adds 10.
    // In the decimal rows Max grows from one digit to three and the extra from 40 to 60.
    for (const Width& c : {Width{-10, 5, "numeric", 40}, Width{-5, 100, "numeric", 60}, Width{0, 5, "", 0},
                           Width{0, 20, "", 10}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " " + c.dataType.toStdString());
        auto* number = One<EADQuestionNumber>(Question("q", "Number", c.min, c.max, {}, c.dataType));
        EXPECT_EQ(number->_answer->width(), Sizes::NumberInput + c.extra);
    }
    auto* decimal = One<EADQuestionNumber>(Question("q", "Number", -10, 5, {}, "numeric"));
    EXPECT_EQ(decimal->_answer->Text(), "0.00");
    // The field pads to two decimals, but the answer drops the trailing zero.
    decimal->SetValue(2.5);
    EXPECT_EQ(decimal->_answer->Text(), "2.50");
    EXPECT_EQ(decimal->GetAnswer(), "2.5");
}

TEST_F(ValueWidgetsTest, AValueSetOutsideTheBoundsIsTheOnlyWayToFailANumber)
{
    // The value starts at 2, the lower bound, so raising Min to 3 below leaves it outside without
    // any typing, which would have clamped it.
    auto* number = One<EADQuestionNumber>(Question("q", "Number", 2, 4, {}, "numeric"));
    EXPECT_TRUE(number->IsInputValid());
    // Bounds changed under a value already set (a template edited after set-up).
    number->_answerTemplate.Min = 3;
    EXPECT_FALSE(number->IsInputValid());
    EXPECT_EQ(number->_errorText->Text(), "Enter a value between 3.00 and 4.00");
    // Bounds given the wrong way round must still leave a question that can be submitted.
    auto* reversed = One<EADQuestionNumber>(Question("q", "Number", 5, 1));
    EXPECT_TRUE(reversed->IsInputValid());
}

TEST_F(ValueWidgetsTest, SliderStepLabelsAreDecimalDivisionsOfTheRange)
{
    // The labels divide the range evenly: 0 to 10 with five labels has four steps of 2.5. Whole
    // values are printed bare and the others with two decimals.
    EXPECT_EQ(EADQuestionRange::StepTexts(0, 3, 3), QStringList({"0", "1.50", "3"}));
    EXPECT_EQ(EADQuestionRange::StepTexts(0, 10, 5), QStringList({"0", "2.50", "5", "7.50", "10"}));
    // Made directly and not through a section, because the number of step labels is a constructor
    // argument.
    auto* range = new EADQuestionRange(screen, 3);
    EADQuestion q = Question("q", "Range", 0, 3);
    // The secondary title is split at its comma into the labels for the left and right ends.
    q.TitleSecondary = Texts("Calm,Tense");
    range->Init(q, true, false);
    EXPECT_EQ(range->_stepLabels.Count(), 3);
    EXPECT_EQ(range->_stepLabels.At(1)->text->Text(), "1.50");
    EXPECT_EQ(range->_leftLabel->Text(), "Calm");
    EXPECT_EQ(range->_rightLabel->Text(), "Tense");
    EXPECT_EQ(range->GetAnswer(), "0.0");
    EXPECT_EQ(range->_valueLabel->Text(), "0.0");
    range->_slider->SetValue(2.25f);  // as the pointer or the arrow keys would
    // 2.25 is exact in binary, so this is a true tie: it goes up to 2.3, where rounding half to
    // even would give 2.2. Label and answer must agree.
    EXPECT_EQ(range->_valueLabel->Text(), "2.3");
    EXPECT_EQ(range->GetAnswer(), "2.3");
}

TEST_F(ValueWidgetsTest, ADatePairShowsEachFieldsOwnError)
{
    auto* pair = One<EADQuestionRangeDate>(Question("q", "RangeDate"));
    // The unreadable second half leaves its field empty while the first date is kept.
    pair->AutocompleteAnswer({{"q", "01/02/2024,xx"}});
    EXPECT_EQ(pair->GetAnswer(), "01/02/2024,");
    EXPECT_FALSE(pair->IsInputValid());
    EXPECT_FALSE(pair->IsErrorShown());
    EXPECT_TRUE(pair->IsSecondErrorShown());
    EXPECT_EQ(pair->_errorText2->Text(), "Select a date (e.g. " + Today() + ")");
    Type("2/3/2024")(pair);  // the first field; leaving it normalises both
    pair->_answer2->SetText("5-6-2024");
    pair->_answer2->onEndEdit.Invoke(pair->_answer2->Text());
    // IsInputValid has not run again here, so the edits alone must have cleared the error.
    EXPECT_FALSE(pair->IsSecondErrorShown());
    EXPECT_EQ(pair->GetAnswer(), "02/03/2024,05/06/2024");
    EXPECT_TRUE(pair->IsInputValid());

    auto* empty = One<EADQuestionRangeDate>(Question("q", "RangeDate"));
    EXPECT_FALSE(empty->IsInputValid());
    EXPECT_TRUE(empty->IsErrorShown());
    EXPECT_TRUE(empty->IsSecondErrorShown());
}

TEST_F(ValueWidgetsTest, TheCalendarOpensAtTheFieldsDateAndPutsThePickBack)
{
    auto* date = One<EADQuestionDate>(Question("q", "Date"));
    Type("3/7/2024")(date);
    date->IsInputValid();
    date->ShowCalendar();
    Step();
    // Searched from the window, since the popup need not be a child of the screen widget.
    auto* calendar = screen->window()->findChild<QWidget*>("QuestionCalendar");
    ASSERT_TRUE(calendar);
    auto* popup = Engine::GetComponent<CalendarPopup>(calendar);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->SelectedDate(), QDate(2024, 3, 7));
    int day = -1;
    // The grid has 42 cells, six weeks of seven days, and the month's first day can fall in
    // different columns, so the cell is found by its date. The same index then picks the button.
    for (int i = 0; i < 42; ++i)
        if (popup->CellDate(i) == QDate(2024, 3, 21)) day = i;
    ASSERT_GE(day, 0);
    popup->_dayButtons[std::size_t(day)]->Press();
    EXPECT_EQ(date->GetAnswer(), "03/21/2024");
    // A date picked from the calendar must leave no error on the field, just as a typed one does.
    EXPECT_FALSE(date->IsErrorShown());
}
