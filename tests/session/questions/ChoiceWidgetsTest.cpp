// The choice questions, each as rows of (set-up, action, answer, valid, error).
#include "tests/session/questions/QuestionFixture.h"

#include "session/questions/EADQuestionBoolean.h"
#include "session/questions/EADQuestionList.h"
#include "session/questions/EADQuestionRangeInt.h"
#include "session/questions/EADQuestionRangeSelect.h"
#include "session/questions/EADQuestionSelectBig.h"
#include "session/questions/EADQuestionSelectMulti.h"
#include "session/questions/EADQuestionSelectSimple.h"

#include <functional>

namespace {
class ChoiceWidgetsTest : public QuestionFixture {};

// Null when the widget is not an option row, so Click suits just the kinds derived from
// EADQuestionChoice.
EADQuestionChoice* Choice(EADQuestionWidget* w) { return qobject_cast<EADQuestionChoice*>(w); }

// One row of the table below. An empty action leaves the widget as built, which is not the same as
// restoring from an empty map. For an optional question, valid is true whatever was chosen.
struct Case {
    const char* name;
    EADQuestion question;
    bool mandatory;
    std::function<void(EADQuestionWidget*)> action;
    QString answer;
    bool valid;
    QString error;  // shown after validating
};

// The positions are copied into a vector because the array behind an initializer_list is gone once
// the table is built, while the returned function runs later. Repeated positions are kept, so {1,
// 3, 1} really clicks option 1 twice.
std::function<void(EADQuestionWidget*)> Click(std::initializer_list<int> positions)
{
    std::vector<int> list(positions);
    return [list](EADQuestionWidget* w) {
        for (int p : list) Choice(w)->ClickOption(p);
    };
}

// The stored text is filed under the widget's own Instance, so the same helper works for a
// question of any id.
std::function<void(EADQuestionWidget*)> Restore(const QString& stored)
{
    return [stored](EADQuestionWidget* w) { w->AutocompleteAnswer({{w->Instance, stored}}); };
}

// Passing an empty map still runs the restore, which is what makes a list or a 0..10 scale fall
// back to its first entry.
std::function<void(EADQuestionWidget*)> RestoreNothing()
{
    return [](EADQuestionWidget* w) { w->AutocompleteAnswer({}); };
}
}

// Every row goes through the same path: build, act, read the answer, validate, then look at the
// error. The answer is read before validation, so a row's answer can't depend on the check having
// run.
TEST_F(ChoiceWidgetsTest, EachChoiceAnswersChecksAndRestores)
{
    const QStringList colours = {"red", "green", "blue", "grey"};
    // Four options give positions 0 to 3, which is why the rows use 4 and 9 as indexes beyond the
    // end.
    const auto pick = [&](const QString& type) {
        return Question("q", type, 0, 0, {colours[0], colours[1], colours[2], colours[3]});
    };
    // A RangeInt row answers a position and not the number on the button: in 3..7 the 5 is at
    // position 2. A row 1..3 has positions 0 to 2, so a stored "3" chooses nothing. For yes/no, a
    // stored 2 comes back as "1", while letters choose nothing; a list falls back to "0" instead.
    // A RangeSelect scale answers its value, so 1..5 with nothing chosen still gives "0", a value
    // not on the scale, and just the validity check tells it from a real answer.
    const std::vector<Case> cases = {
        {"row 1..10 with 7 chosen answers its position", Question("q", "RangeInt", 1, 10), true, Click({6}), "6", true, ""},
        {"row 3..7 with 5 chosen", Question("q", "RangeInt", 3, 7), true, Click({2}), "2", true, ""},
        {"row with nothing chosen", Question("q", "RangeInt", 1, 10), true, {}, "", false, "Select an option"},
        {"row restored beyond its buttons", Question("q", "RangeInt", 1, 3), true, Restore("3"), "", false, "Select an option"},
        {"row with Max below Min has no button", Question("q", "RangeInt", 5, 1), false, Restore("0"), "", true, ""},
        {"multiple choice first and third", pick("SelectMulti"), true, Click({0, 2}), "0,2", true, ""},
        {"multiple choice restored from 2,x,0", pick("SelectMulti"), true, Restore("2,x,0"), "0,2", true, ""},
        {"multiple choice clicked twice unchooses", pick("SelectMulti"), false, Click({1, 3, 1}), "3", true, ""},
        {"multiple choice skips an index beyond", pick("SelectMulti"), true, Restore("1,9"), "1", true, ""},
        // Mend: a mandatory page is answered; an empty multiple choice used to pass.
        {"mandatory multiple choice left empty", pick("SelectMulti"), true, {}, "", false, "Select an option"},
        {"optional multiple choice left empty", pick("SelectMulti"), false, {}, "", true, ""},
        {"yes/no restored from 2 is Yes", Question("q", "Boolean"), true, Restore("2"), "1", true, ""},
        {"yes/no restored from 0 is No", Question("q", "Boolean"), true, Restore("0"), "0", true, ""},
        {"yes/no restored from letters", Question("q", "Boolean"), true, Restore("yes"), "", false, "Select an option"},
        {"yes/no with nothing chosen", Question("q", "Boolean"), true, {}, "", false, "Select an option"},
        {"single choice second option", pick("Select"), true, Click({1}), "1", true, ""},
        {"single choice restored from 3", pick("Select"), true, Restore("3"), "3", true, ""},
        {"single choice restored beyond", pick("Select"), true, Restore("4"), "", false, "Select an option"},
        {"list with nothing stored", pick("List"), true, RestoreNothing(), "0", true, ""},
        {"list restored from 2", pick("List"), true, Restore("2"), "2", true, ""},
        {"list restored from letters", pick("List"), true, Restore("x"), "0", true, ""},
        {"scale 0..10 without a stored answer chooses 0", Question("q", "RangeSelect", 0, 10), true, RestoreNothing(), "0", true, ""},
        {"scale restored from 7", Question("q", "RangeSelect", 0, 10), true, Restore("7"), "7", true, ""},
        // Mend: a mandatory scale with nothing chosen no longer goes out as "0".
        {"mandatory scale 1..5 without a stored answer", Question("q", "RangeSelect", 1, 5), true, RestoreNothing(), "0", false, "Select an option"},
        {"optional scale 1..5 without a stored answer", Question("q", "RangeSelect", 1, 5), false, RestoreNothing(), "0", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EADSection* section = Build(Section({c.question}), c.mandatory);
        ASSERT_EQ(section->QuestionWidgets.size(), 1u);
        EADQuestionWidget* w = section->QuestionWidgets[0];
        // Rows with {} hold an empty std::function, and calling one would throw.
        if (c.action) c.action(w);
        EXPECT_EQ(w->GetAnswer(), c.answer);
        // IsInputValid is what shows the message, and the short circuit keeps it from running for
        // optional questions. That is why the error checks come after this line, and why the
        // optional rows expect an empty text.
        const bool valid = w->IsOptional || w->IsInputValid();
        EXPECT_EQ(valid, c.valid);
        EXPECT_EQ(w->IsErrorShown(), !c.error.isEmpty());
        EXPECT_EQ(w->_errorText->Text(), c.error);
        // Removes the widgets before the next row builds another question with the same id on the
        // same screen.
        delete section;
    }
}

TEST_F(ChoiceWidgetsTest, YesNoChecksNoBeforeYesAndAClickHidesTheError)
{
    auto* yesNo = One<EADQuestionBoolean>(Question("q", "Boolean"));
    EXPECT_EQ(yesNo->_options[EADQuestionBoolean::Yes]->Text(), "Yes");
    EXPECT_EQ(yesNo->_options[EADQuestionBoolean::No]->Text(), "No");
    // Validating with nothing chosen brings up the error that the click below must hide.
    EXPECT_FALSE(yesNo->IsInputValid());
    EXPECT_TRUE(yesNo->IsErrorShown());
    yesNo->ClickOption(EADQuestionBoolean::Yes);
    EXPECT_FALSE(yesNo->IsErrorShown());
    EXPECT_EQ(yesNo->GetAnswer(), "1");
    // Both on (the options are single choice, so only by hand): No wins.
    yesNo->_options[EADQuestionBoolean::No]->SetOn(true);
    EXPECT_EQ(yesNo->GetAnswer(), "0");
}

TEST_F(ChoiceWidgetsTest, IntegerRowEndLabelsComeFromTheSecondaryTitle)
{
    EADQuestion q = Question("q", "RangeInt", 1, 5);
    // The text is split at the commas: the first part goes to the left end, the second to the
    // right, and "extra" is ignored.
    q.TitleSecondary = Texts("Not at all,Very much,extra", "Pas du tout,Beaucoup");
    auto* row = One<EADQuestionRangeInt>(q);
    EXPECT_EQ(row->_leftLabel->Text(), "Not at all");
    EXPECT_EQ(row->_rightLabel->Text(), "Very much");
    EXPECT_EQ(row->_options.size(), 5u);
    // The button shows the value 1, though clicking it would answer its position, 0.
    EXPECT_EQ(row->_options[0]->Text(), "1");

    // With a single part neither label is filled, not even the left one.
    q.TitleSecondary = Texts("only one");
    auto* bare = One<EADQuestionRangeInt>(q);
    EXPECT_EQ(bare->_leftLabel->Text(), "");
    EXPECT_EQ(bare->_rightLabel->Text(), "");
}

TEST_F(ChoiceWidgetsTest, ScaleColoursComeFromTheRampAtKOverNAlsoOnAChosenOption)
{
    // Assembled by hand instead of through Build, because the gradient has to be set before Init
    // creates the options.
    EADSection* section = new EADSection(screen);
    section->gradient = {{0.0, QColor(0, 0, 0)}, {1.0, QColor(200, 100, 0)}};
    section->Init(Section({Question("q", "RangeSelect", 1, 4)}), true, false);
    auto* scale = qobject_cast<EADQuestionRangeSelect*>(section->QuestionWidgets[0].data());
    ASSERT_TRUE(scale);
    // Option k of N takes the colour at k/N, counted from 1. Index 3 is 4/4 = 1.0, the end of the
    // ramp; index 1 is 2/4 = 0.5, halfway between black and (200, 100, 0), which is (100, 50, 0).
    EXPECT_EQ(scale->_options[3]->selectedTextColor, QColor(200, 100, 0));  // the last takes the end
    EXPECT_EQ(scale->_options[1]->selectedTextColor, QColor(100, 50, 0));   // 2 of 4: the middle
    EXPECT_EQ(scale->_options[0]->unselectedTextColor, Palette::ScaleTextUnchosen());
    // An option is chosen before the ramp changes, to show that its visible text colour follows
    // and not just the colour kept for later. Both stops of the new ramp are equal, so the
    // expected colour doesn't depend on the option's position.
    scale->ClickOption(2);
    scale->SetColors({{0.0, QColor(0, 0, 200)}, {1.0, QColor(0, 0, 200)}});
    EXPECT_EQ(scale->_options[2]->Style().fg, QColor(0, 0, 200));  // applied at once
    // One option takes the end colour.
    EXPECT_EQ(EADQuestionRangeSelect::ColorAt(section->gradient, 1.0), QColor(200, 100, 0));
}

TEST_F(ChoiceWidgetsTest, TheProbeDisablesColoursAndListensWithoutHidingTheError)
{
    auto* choice = One<EADQuestionSelectSimple>(Question("q", "Select", 0, 0, {"a", "b", "c"}));
    int heard = 0;
    // With a listener set, a click reports to it and no longer hides the error, unlike the plain
    // yes/no question above. The failed validation that follows puts an error up, so that there is
    // one to leave alone.
    choice->SetOptionsEventListener([&heard] { ++heard; });
    EXPECT_FALSE(choice->IsInputValid());
    choice->ClickOption(1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(choice->GetAnswer(), "1");
    EXPECT_TRUE(choice->IsErrorShown());  // the listener's click leaves the error alone
    // Option 2 is coloured while option 1 is the chosen one, so the background does not depend on
    // being chosen.
    choice->SetOptionColor(2, QColor(0, 200, 0));
    EXPECT_EQ(choice->_options[2]->Style().bg, QColor(0, 200, 0));
    choice->SetOptionsDisabled(true);
    for (const auto& option : choice->_options) EXPECT_FALSE(option->IsInteractable());
    // Disabling has to be reversible on the same widget, without building it again.
    choice->SetOptionsDisabled(false);
    EXPECT_TRUE(choice->_options[0]->IsInteractable());
}

TEST_F(ChoiceWidgetsTest, CardsWithNoneAnswerTheirPositionMinusOne)
{
    EADQuestion q = Question("dt", "DTSelect", 0, 0, {"Counting", "Naming"});
    // Just the first item gets a description, so choosing "Naming" must show an empty one.
    q.AnswerTemplateKey->Items[0].Desc = Texts("Count backwards");
    // callbackPosition counts cards with None at 0, so it is one more than the answer: card 2
    // answers "1".
    struct CardCase {
        const char* name;
        std::function<void(EADQuestionSelectBig*)> action;
        QString answer;
        int callbackPosition;
        QString title;
        QString description;
    };
    // A stored "-1" and no stored answer both lead to None, but by different routes: the first is
    // a remembered choice, the second a default. A stored "0" must therefore reach card 1 and not
    // the None card at position 0.
    const std::vector<CardCase> cases = {
        {"second real card", [](EADQuestionSelectBig* w) { w->ClickCard(2); }, "1", 2, "Naming", ""},
        {"nothing stored chooses None", [](EADQuestionSelectBig* w) { w->AutocompleteAnswer({}); }, "-1", 0, "None",
         "There will be no dual tasks."},
        {"restored -1 is None", [](EADQuestionSelectBig* w) { w->AutocompleteAnswer({{"dt", "-1"}}); }, "-1", 0, "None",
         "There will be no dual tasks."},
        {"restored 0 is the first real card", [](EADQuestionSelectBig* w) { w->AutocompleteAnswer({{"dt", "0"}}); }, "0",
         1, "Counting", "Count backwards"},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* cards = new EADQuestionSelectBig(screen);
        std::vector<int> calls;
        // The callback writes into a vector local to this round, so the cards are deleted before
        // the round ends. The last argument adds the None card, giving three cards for two items.
        cards->Init(q, [&calls](int p) { calls.push_back(p); }, true, false, true);
        ASSERT_EQ(cards->_options.size(), 3u);
        // Init chooses nothing by itself: even with None on offer, the question is unanswered
        // until a click or a restore.
        EXPECT_FALSE(cards->IsInputValid());
        c.action(cards);
        EXPECT_EQ(cards->GetAnswer(), c.answer);
        // Comparing the whole list also checks the count: one call per choice, and a restore
        // reports its card just as a click does.
        EXPECT_EQ(calls, std::vector<int>{c.callbackPosition});
        EXPECT_TRUE(cards->IsInputValid());
        EXPECT_FALSE(cards->IsErrorShown());  // invalid or not, cards show no message
        // Counting the cards that are on proves that exactly one is chosen, which the answer alone
        // would not show.
        int on = 0;
        for (const auto& card : cards->_options) on += card->IsOn() ? 1 : 0;
        EXPECT_EQ(on, 1);
        EXPECT_EQ(cards->_options[std::size_t(c.callbackPosition)]->_title->Text(), c.title);
        EXPECT_EQ(cards->_description->Text(), c.description);
        delete cards;
    }
    // Without "None", nothing stored chooses the first real card and answers 0.
    auto* plain = new EADQuestionSelectBig(screen);
    // Without the None card there is no shift, so position and answer are the same number.
    plain->Init(q, {}, true, false, false);
    plain->AutocompleteAnswer({});
    EXPECT_EQ(plain->GetAnswer(), "0");
    EXPECT_TRUE(plain->_options[0]->IsOn());
    EXPECT_TRUE(plain->_options[0]->_mediaBtn->isHidden());  // no media address: no video button
}
