// Answers survive a page shown again: answer, restore into new widgets, answer again gives
// the same texts; numbers show in the current culture and are answered invariant.
#include "tests/session/questions/AllKinds.h"

#include "session/questions/EADQuestionSelectBig.h"

namespace {
class AnswerStabilityTest : public QuestionFixture {};

// These are stored forms, not what was clicked or typed. "row" runs from 1 to 7 and answers the
// position, so "4" is the button reading 5. The dates were entered as 7/4/2024 and 1/2/2024 and
// gain leading zeros, the two ends of "dates" are joined by a comma, and "text" loses its outer
// blanks.
const QuestionAnswers kExpected = {
    {"yesno", "1"},   {"select", "2"},        {"multi", "1,3"},   {"list", "1"},
    {"row", "4"},     {"scale", "7"},         {"whole", "12"},    {"decimal", "3.25"},
    {"range", "6.5"}, {"date", "07/04/2024"}, {"dates", "01/02/2024,02/14/2024"},
    {"notes", "Slept well.\nA bit tired."},   {"text", "Ready"},
};
}

TEST_F(AnswerStabilityTest, AnswerRestoreAnswerIsTheSameForEveryKind)
{
    EADSection* first = Build(EveryKind());
    ASSERT_EQ(first->QuestionWidgets.size(), 13u);
    AnswerEveryKind(first);
    const QuestionAnswers answers = Answers(first);
    EXPECT_EQ(answers, kExpected);
    for (EADQuestionWidget* w : first->QuestionWidgets) EXPECT_TRUE(w->IsInputValid()) << w->Instance.toStdString();

    // New widgets share nothing with the first section except the answer map, so whatever they
    // answer came from the stored texts. The whole map goes to every widget, which has to find its
    // own entry.
    EADSection* again = Build(EveryKind());
    for (EADQuestionWidget* w : again->QuestionWidgets) w->AutocompleteAnswer(answers);
    EXPECT_EQ(Answers(again), answers);
    // And once more from what the restored page answers.
    EADSection* third = Build(EveryKind());
    // The source is now the restored page, so a text that changes slightly on each round trip
    // would show here.
    for (EADQuestionWidget* w : third->QuestionWidgets) w->AutocompleteAnswer(Answers(again));
    EXPECT_EQ(Answers(third), answers);
}

TEST_F(AnswerStabilityTest, CardsRestoreWhatTheyAnswered)
{
    const EADQuestion q = Question("dt", "DTSelect", 0, 0, {"Counting", "Naming", "Tapping"});
    // Three items plus the None card make four positions, answering "-1", "0", "1" and "2" in
    // turn.
    for (int card = 0; card < 4; ++card) {
        auto* first = new EADQuestionSelectBig(screen);
        first->Init(q, {}, true, false, true);
        first->ClickCard(card);
        const QString answer = first->GetAnswer();
        auto* again = new EADQuestionSelectBig(screen);
        again->Init(q, {}, true, false, true);
        // The first strip is selected before the restore; otherwise the check below could not tell
        // whether restoring took the selection away.
        first->_strip->Select();
        again->AutocompleteAnswer({{"dt", answer}});
        EXPECT_EQ(again->GetAnswer(), answer) << card;
        EXPECT_TRUE(first->_strip->IsSelected()) << "restoring leaves the keyboard where it was";
    }
}

TEST_F(AnswerStabilityTest, InFrenchNumbersShowWithACommaAndAnswerWithAPoint)
{
    // Switched before the section is built, so the widgets are created as well as answered under
    // French.
    French();
    EADSection* section = Build(EveryKind());
    AnswerEveryKind(section);
    // Index 7 follows the order in EveryKind, and 8 below is "range". Moving a question there
    // shifts both.
    auto* decimal = qobject_cast<EADQuestionNumber*>(section->QuestionWidgets[7].data());
    ASSERT_TRUE(decimal);
    EXPECT_EQ(decimal->_answer->Text(), "3,25");
    EXPECT_EQ(decimal->GetAnswer(), "3.25");
    auto* range = qobject_cast<EADQuestionRange*>(section->QuestionWidgets[8].data());
    EXPECT_EQ(range->_valueLabel->Text(), "6,5");
    EXPECT_EQ(range->GetAnswer(), "6.5");
    // The scale runs from 0 to 10, so the label at index 1 stands a quarter of the way along, at
    // 2.5. Labels show two decimals, while the current value above reads "6,5" without padding.
    EXPECT_EQ(range->_stepLabels.At(1)->text->Text(), "2,50");
    // Every answer is the one English gives, dates included.
    EXPECT_EQ(Answers(section), kExpected);
    // Typed either way, read the same.
    for (const QString typed : {"3,25", "3.25", " 3,25 "}) {
        decimal->_answer->SetText(typed);
        decimal->UpdateValue();
        EXPECT_EQ(decimal->_answer->Text(), "3,25") << typed.toStdString();
        EXPECT_EQ(decimal->GetAnswer(), "3.25") << typed.toStdString();
    }
    decimal->AutocompleteAnswer({{"decimal", "3.25"}});
    EXPECT_EQ(decimal->_answer->Text(), "3,25");
    // Lowering Max below the 3.25 already entered makes a valid answer invalid without touching
    // the text. The lower bound in the message is the -10 given in EveryKind.
    decimal->_answerTemplate.Max = 2;
    EXPECT_FALSE(decimal->IsInputValid());
    EXPECT_EQ(decimal->_errorText->Text(), "Enter a value between -10,00 and 2,00");
    // The texts are French.
    EXPECT_EQ(decimal->_questionTitle->Text(), "Question decimal (fr)");
}

TEST_F(AnswerStabilityTest, InEnglishACommaIsNoGroupSeparator)
{
    // The range up to 5000 leaves room for 15, so a comma read as a group separator would show up
    // as "15" and not be hidden by the limits.
    EADSection* section = Build(Section({Question("decimal", "Number", 0, 5000, {}, "numeric")}));
    auto* decimal = qobject_cast<EADQuestionNumber*>(section->QuestionWidgets[0].data());
    decimal->_answer->SetText("1,5");
    decimal->UpdateValue();
    EXPECT_EQ(decimal->GetAnswer(), "0");  // not 15: the text does not read
}
