/*
 * Tests a number field with minus and plus buttons: clamping, reading and showing text in the
 * current culture, repeating while held, the wheel and greying out. Make() builds a control and
 * Type() plays the user's finished edit. The default locale is global to the process, so the
 * fixture sets it before each test and puts it back afterwards. Time based tests advance in fixed
 * steps, which makes the moments of repetition exact.
 */
#include "ui/inputs/InputFieldNumber.h"

#include "tests/support/LogCapture.h"
#include "tests/ui/UiFixture.h"
#include "ui/hover/CustomOutline.h"

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <cmath>

namespace {
class InputFieldNumberTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // A default constructed QLocale is a copy of the current default, which TearDown needs in
        // order to restore it.
        savedLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        QLocale::setDefault(savedLocale);
        UiFixture::TearDown();
    }
    // Builds a fresh control and points field, minus and plus at its parts. A second call in the
    // same test redirects them to the newest control.
    InputFieldNumber* Make(double min, double max, double step = 1, NumberType type = NumberType::Integer,
                           int places = 2)
    {
        // The host stays hidden until every field is set, then it is shown and stepped, so the
        // component starts up with its final limits and widgets.
        auto* host = Hidden();
        field = new InputField(host);
        minus = new Button("-", host);
        plus = new Button("+", host);
        auto* number = Engine::AddComponent<InputFieldNumber>(host);
        number->Answer = field;
        number->_decreaseBtn = minus;
        number->_increaseBtn = plus;
        number->_min = min;
        number->_max = max;
        number->_step = step;
        number->_numberType = type;
        number->_decimalPlaces = places;
        host->show();
        screen->show();
        Step();
        return number;
    }
    // Setting the text alone does not count as finished input. The end of edit event is what makes
    // the control read it.
    void Type(const QString& text)
    {
        field->SetText(text);
        field->onEndEdit.Invoke(text);
    }
    QLocale savedLocale;
    InputField* field = nullptr;
    Button* minus = nullptr;
    Button* plus = nullptr;
};

TEST_F(InputFieldNumberTest, BoundsStepsAndButtons)
{
    // From 4 a step of 2 would reach 6, so the value stops at 5 and the plus button goes off.
    InputFieldNumber* n = Make(0, 5, 2);
    n->SetValue(4);
    n->IncreaseValue();
    EXPECT_EQ(n->GetValue(), 5) << "clamped to the maximum";
    EXPECT_FALSE(plus->Interactable());
    EXPECT_TRUE(minus->Interactable());
    EXPECT_EQ(field->Text(), "5");
    n->SetValue(-3);
    EXPECT_EQ(n->GetValue(), 0);
    EXPECT_FALSE(minus->Interactable());
    EXPECT_TRUE(plus->Interactable());
}

// Each row runs through parsing, truncation, clamping and display. For "2,9" in German that means
// 2.9, then 2, shown as "2". Truncation goes towards zero, so -4.5 becomes -4 and not -5.
TEST_F(InputFieldNumberTest, TypedTextIsReadInTheCurrentCulture)
{
    struct Row {
        const char* name;
        QLocale culture;
        NumberType type;
        double min, max;
        QString typed;
        double value;
        QString shown;
    };
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const std::vector<Row> rows = {
        {"whole numbers truncate", en, NumberType::Integer, 1, 10, "3.7", 3, "3"},
        {"a German decimal comma", de, NumberType::Integer, 0, 10, "2,9", 2, "2"},
        {"no number counts as 0, then the minimum", en, NumberType::Integer, 3, 10, "abc", 3, "3"},
        {"decimals shown to the places", en, NumberType::Numeric, 0, 10, "5", 5, "5.00"},
        {"German decimals", de, NumberType::Numeric, 0, 10, "1,5", 1.5, "1,50"},
        {"negative whole numbers", en, NumberType::Integer, -10, 10, "-4.5", -4, "-4"},
    };
    for (const Row& r : rows) {
        // The culture has to be in place before the control is made and the text typed, since both
        // reading and showing use the default locale.
        QLocale::setDefault(r.culture);
        InputFieldNumber* n = Make(r.min, r.max, 1, r.type);
        Type(r.typed);
        EXPECT_DOUBLE_EQ(n->GetValue(), r.value) << r.name;
        EXPECT_EQ(field->Text(), r.shown) << r.name;
    }
}

TEST_F(InputFieldNumberTest, DecimalPlacesInGerman)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    InputFieldNumber* n = Make(0, 10, 1, NumberType::Numeric, 3);
    n->SetValue(1.5);
    EXPECT_EQ(field->Text(), "1,500");
}

// Setting a value raises the field's end of edit for other listeners, but the control must not
// take that as typed input. The event comes exactly once.
TEST_F(InputFieldNumberTest, SetValueRaisesEndOfEditOnceAndIsNotReadBack)
{
    InputFieldNumber* n = Make(0, 100);
    int ends = 0;
    field->onEndEdit.AddListener([&](const QString&) { ++ends; });
    n->SetValue(42);
    EXPECT_EQ(ends, 1);
    Type("7");  // the next real end of edit is read again
    EXPECT_EQ(n->GetValue(), 7);
}

// A frame lasts 0.07 s. The first repeat needs 0.6 s and so lands on frame 9 at 0.63. Each further
// one needs 0.08 s since the previous step, which takes two frames: 0.77 and 0.91. The next would
// come at 1.05, after the 14 frames (0.98 s) are over.
TEST_F(InputFieldNumberTest, HoldRepeatsAfterSixTenthsThenEveryEightHundredths)
{
    InputFieldNumber* n = Make(0, 100);
    Time::SetTimeScale(0);  // real time: the repeat ignores a paused game
    std::vector<double> stepsAt;
    const double start = Time::UnscaledTime();
    n->PointerDown(+1);
    stepsAt.push_back(0);
    // Read after the press, which has already made its immediate step. That step is the 0 in the
    // list.
    double last = n->GetValue();
    for (int frame = 1; frame <= 14; ++frame) {
        Step(0.07);
        if (n->GetValue() != last) {
            // Rounding to hundredths removes the error that adds up over the frames, so the times
            // can be compared exactly.
            stepsAt.push_back(std::round((Time::UnscaledTime() - start) * 100) / 100);
            last = n->GetValue();
        }
    }
    EXPECT_EQ(stepsAt, (std::vector<double>{0, 0.63, 0.77, 0.91}));
    n->PointerUp();
    // 0.7 s is longer than the first delay, so a hold that went on after the release would show
    // here.
    StepFrames(10, 0.07);
    EXPECT_EQ(n->GetValue(), last);
}

TEST_F(InputFieldNumberTest, AHeldButtonStopsWhileTheControlIsGreyed)
{
    InputFieldNumber* n = Make(0, 100);
    n->PointerDown(-1);
    // The value is moved off the minimum, because at 0 a continuing decrease would be clamped and
    // go unnoticed.
    n->SetValue(50);
    n->SetInteractable(false);
    // 20 x 0.07 = 1.4 s, well past the 0.6 s before the first repeat.
    StepFrames(20, 0.07);
    EXPECT_EQ(n->GetValue(), 50);
    n->PointerDown(+1);
    EXPECT_EQ(n->GetValue(), 50) << "a press on a greyed control is ignored";
}

// One wheel event moves by one step, here 5, so 50 goes to 55 and back. Only a positive vertical
// delta counts as up.
TEST_F(InputFieldNumberTest, WheelStepsOnePerNotch)
{
    InputFieldNumber* n = Make(0, 100, 5);
    n->SetValue(50);
    PointerEventData up;
    up.scrollDelta = QPointF(0, 1);
    n->OnScroll(up);
    EXPECT_EQ(n->GetValue(), 55);
    n->OnScroll(PointerEventData{});  // no vertical part: down
    EXPECT_EQ(n->GetValue(), 50);
}

TEST_F(InputFieldNumberTest, GreyingTheControl)
{
    InputFieldNumber* n = Make(0, 10);
    auto* outline = Engine::AddComponent<CustomOutline>(field);
    n->_outline = outline;
    n->SetValue(0);
    n->SetInteractable(false);
    EXPECT_FALSE(minus->Interactable());
    EXPECT_FALSE(plus->Interactable());
    EXPECT_TRUE(outline->IsDisabled());
    EXPECT_FALSE(field->Interactable());
    // Mended: a value set while greyed used to switch the buttons back on.
    n->SetValue(5);
    EXPECT_FALSE(minus->Interactable());
    EXPECT_FALSE(plus->Interactable());
    // Back to the minimum while still greyed, so that switching the control on has to work out
    // each button from the value.
    n->SetValue(0);
    n->SetInteractable(true);
    EXPECT_FALSE(minus->Interactable()) << "at the minimum the minus stays off";
    EXPECT_TRUE(plus->Interactable());
    EXPECT_FALSE(outline->IsDisabled());
}

TEST_F(InputFieldNumberTest, SetMinAndSetMaxRevalidateTheTypedText)
{
    InputFieldNumber* n = Make(0, 10);
    // The text stays within 0 to 10 at first. Lowering the maximum to 6 then has to pull the value
    // down without another edit.
    Type("8");
    n->SetMax(6);
    EXPECT_EQ(n->GetValue(), 6);
    n->SetMin(7);  // min above max: clamped to the min first, then to the max
    EXPECT_EQ(n->GetValue(), 6);
}

TEST_F(InputFieldNumberTest, MinimumAboveMaximumIsLoweredWithAWarning)
{
    // The capture must exist before Make(), because the warning is logged while the control starts
    // up.
    LogCapture log;
    InputFieldNumber* n = Make(8, 4);
    EXPECT_EQ(n->_min, 4);
    EXPECT_TRUE(log.Lines().contains("The minimum value is greater than the maximum. Setting min to the same as max"));
}

TEST_F(InputFieldNumberTest, PressingTheButtonsStepsOnceAtOnce)
{
    InputFieldNumber* n = Make(0, 10);
    // Sends real mouse events to the button, unlike the tests that call PointerDown themselves, so
    // the wiring from button to control is covered too.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), plus->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plus, &press);
    EXPECT_EQ(n->GetValue(), 1);
    EXPECT_EQ(n->HeldDirection(), 1);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), plus->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // Press and release on the same spot also form a click. The step was already made on the
    // press, so the value has to stay at 1.
    QApplication::sendEvent(plus, &release);
    EXPECT_EQ(n->HeldDirection(), 0);
    EXPECT_EQ(n->GetValue(), 1) << "the click adds no second step";
}
}
