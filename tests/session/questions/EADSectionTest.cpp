// A section makes one widget per question by its template's keyword, logs and leaves out
// what it cannot show, puts one scale header above its first scale and applies the optional
// rule.
#include "tests/session/questions/QuestionFixture.h"

#include "session/questions/EADQuestionNumber.h"
#include "session/questions/EADQuestionRangeSelect.h"
#include "session/questions/EADQuestionText.h"

#include "engine/widgets/InputField.h"

namespace {
// Feeds small hand-made sections to EADSection and checks the widgets it leaves in
// QuestionWidgets, the log lines it writes and the shared scale header. Most tests go through
// Build, which constructs, initialises and shows the section in one go; the one that removes a
// template calls the constructor and Init itself. A question that gets no widget leaves no gap in
// QuestionWidgets, so the tests tell the remaining ones apart by Instance. LogCapture has to exist
// before the section is built for its lines to be seen.
class EADSectionTest : public QuestionFixture {};

// One row of the keyword table. An empty kind skips the NumberType check, so it is set just for
// the rows that make a number question.
struct KeywordCase {
    QString type;
    QString dataType;
    const char* widget;  // class made, or nullptr for none
    std::optional<NumberType> kind = std::nullopt;
};
}

TEST_F(EADSectionTest, KeywordsPickTheirWidgetIgnoringCase)
{
    // The type keyword matches in any case, while DataType must be exactly "numeric": a trailing
    // blank or a capital N falls back to Integer.
    const std::vector<KeywordCase> cases = {
        {"SelectMulti", {}, "EADQuestionSelectMulti"},
        {"RANGEDATE", {}, "EADQuestionRangeDate"},
        {"boolean", {}, "EADQuestionBoolean"},
        {"Select", {}, "EADQuestionSelectSimple"},
        {"list", {}, "EADQuestionList"},
        {"RangeInt", {}, "EADQuestionRangeInt"},
        {"rangeselect", {}, "EADQuestionRangeSelect"},
        {"range", {}, "EADQuestionRange"},
        {"date", {}, "EADQuestionDate"},
        {"textmultiline", {}, "EADQuestionText"},
        {"string", {}, "EADQuestionText"},
        {"rating", {}, "EADQuestionText"},  // outside the table: one line of text
        {"Number", "numeric", "EADQuestionNumber", NumberType::Numeric},
        {"Number", "numeric ", "EADQuestionNumber", NumberType::Integer},  // the comparison is exact
        {"number", "Numeric", "EADQuestionNumber", NumberType::Integer},
    };
    for (const KeywordCase& c : cases) {
        SCOPED_TRACE(c.type.toStdString() + " / '" + c.dataType.toStdString() + "'");
        // Each row gets the bounds 1 to 5 and two options, so one question shape serves the
        // scales, the rows and the choice lists alike.
        EADSection* section = Build(Section({Question("q", c.type, 1, 5, {"a", "b"}, c.dataType)}));
        ASSERT_EQ(section->QuestionWidgets.size(), 1u);
        EADQuestionWidget* widget = section->QuestionWidgets.front();
        // The meta object names the concrete class behind the base pointer. A widget class without
        // Q_OBJECT would report its base class here and fail.
        EXPECT_STREQ(widget->metaObject()->className(), c.widget);
        if (c.kind) {
            EXPECT_EQ(qobject_cast<EADQuestionNumber*>(widget)->Type(), *c.kind);
        }
        delete section;
    }
    // The multi-line keyword gets the multi-line field, the others one line.
    auto* multi = One<EADQuestionText>(Question("m", "TextMultiline"));
    EXPECT_EQ(multi->_answer->Lines(), InputField::LineType::MultiLine);
    auto* line = One<EADQuestionText>(Question("r", "rating"));
    EXPECT_EQ(line->_answer->Lines(), InputField::LineType::SingleLine);
}

TEST_F(EADSectionTest, AMissingWidgetTemplateIsLoggedWithTheRawTypeAndLeftOut)
{
    LogCapture log;
    // Built by hand because the template has to go after the constructor and before Init, which
    // looks it up. The key is lower case although the question says "DaTe"; the log must keep the
    // question's own spelling.
    auto* section = new EADSection(screen);
    section->templates.remove("date");
    section->Init(Section({Question("a", "Text"), Question("b", "DaTe"), Question("c", "Boolean")}), true, false);
    ASSERT_EQ(section->QuestionWidgets.size(), 2u);
    EXPECT_EQ(section->QuestionWidgets[0]->Instance, "a");
    EXPECT_EQ(section->QuestionWidgets[1]->Instance, "c");
    EXPECT_TRUE(LogCapture::Lines().contains("Could not find question of type: DaTe")) << LogCapture::Lines().join("\n").toStdString();
}

TEST_F(EADSectionTest, AQuestionWithoutTemplateIsSkippedWithoutALogAndHidesNoSeparator)
{
    LogCapture log;
    EADQuestion bare = Question("none", "Text");
    // Empties the optional, so the question has no type to look up or to name in a log line.
    bare.AnswerTemplateKey.reset();
    EADSection* section = Build(Section({Question("a", "Text"), bare}));
    ASSERT_EQ(section->QuestionWidgets.size(), 1u);
    EXPECT_TRUE(LogCapture::Lines().isEmpty()) << LogCapture::Lines().join("\n").toStdString();
    // The last question by position had no widget: the one shown keeps its separator.
    EXPECT_FALSE(section->QuestionWidgets[0]->_separator->isHidden());

    // The contrast: here the last question does have a widget, and its separator is hidden because
    // nothing follows it.
    EADSection* ends = Build(Section({Question("a", "Text"), Question("b", "Text")}));
    EXPECT_FALSE(ends->QuestionWidgets[0]->_separator->isHidden());
    EXPECT_TRUE(ends->QuestionWidgets[1]->_separator->isHidden());
}

TEST_F(EADSectionTest, TwoScalesShareOneHeaderAboveTheFirstNumberedFromItsBounds)
{
    // The two scales differ in their bounds to show which one numbers the header: the first gives
    // 1 to 5, five numbers, where the second would give eleven. The section's title moves into the
    // header as well.
    EADSection* section = Build(Section({Question("t", "Text"), Question("s1", "RangeSelect", 1, 5),
                                         Question("s2", "rangeselect", 0, 10)},
                                        "Rate today"));
    ASSERT_TRUE(section->meter);
    const auto headers = section->findChildren<EADQuestionRangeSelectMeter*>();
    EXPECT_EQ(headers.size(), 1);
    EXPECT_EQ(section->meter->_title->Text(), "Rate today");
    QStringList numbers;
    for (int i = 0; i < section->meter->_numbers.Count(); ++i) numbers << section->meter->_numbers.At(i)->number->Text();
    EXPECT_EQ(numbers, QStringList({"1", "2", "3", "4", "5"}));
    // Directly above the first scale, under the text question.
    QLayout* column = section->QuestionWidgets[0]->parentWidget()->layout();
    EXPECT_EQ(column->indexOf(section->meter), column->indexOf(section->QuestionWidgets[1]) - 1);
    // indexOf gives -1 for a widget that is not in the layout, so this also fails for a header
    // that was made but never placed; the equality above could still hold with -1 and 0.
    EXPECT_GT(column->indexOf(section->meter), column->indexOf(section->QuestionWidgets[0]));
}

TEST_F(EADSectionTest, OptionalRuleOverPageFlagAndQuestionFlag)
{
    struct Case {
        bool mandatoryPage;
        QString isOptional;
        bool optional;
    };
    // On a free page each of the four values leaves the question optional, even "0". On a
    // mandatory page "1" alone does so; "true" is not accepted there.
    const std::vector<Case> cases = {
        {false, "", true}, {false, "1", true},  {false, "true", true}, {false, "0", true},
        {true, "1", true}, {true, "true", false}, {true, "", false},   {true, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mandatoryPage ? "mandatory" : "free") + " page, IsOptional '" +
                     c.isOptional.toStdString() + "'");
        EADQuestion q = Question("q", "Text");
        q.IsOptional = c.isOptional;
        EADSection* section = Build(Section({q}), c.mandatoryPage);
        EXPECT_EQ(section->QuestionWidgets[0]->IsOptional, c.optional);
        delete section;
    }
}

TEST_F(EADSectionTest, OneQuestionWithTitlesShownIsSingleModeAndHiddenTitlesAreNot)
{
    EXPECT_TRUE(Build(Section({Question("a", "Text")}))->QuestionWidgets[0]->IsSingleMode());
    EXPECT_FALSE(Build(Section({Question("a", "Text"), Question("b", "Text")}))->QuestionWidgets[0]->IsSingleMode());
    // The third argument hides the question titles. There is still one question, so the hidden
    // title is what keeps it out of single mode.
    EADSection* probe = Build(Section({Question("p", "Select", 0, 0, {"a", "b"})}), true, true);
    EXPECT_FALSE(probe->QuestionWidgets[0]->IsSingleMode());
    EXPECT_TRUE(probe->QuestionWidgets[0]->_questionTitle->isHidden());
    StepFrames(2);  // the single mode's frame passes without changing anything
}

// Mend: bounds from the service could ask for millions of buttons; such a row or scale is
// left out like a question without its template, and logged with its bounds.
TEST_F(EADSectionTest, ARowOrScaleOfMoreThan101ValuesIsLeftOutAndLogged)
{
    LogCapture log;
    // Both ends count: 0 to 100 is 101 values and just fits, 1 to 500 is 500, and -1000000 to
    // 1000000 is 2000001. The good row stands between the two bad questions to show that leaving
    // one out does not stop the rest.
    EADSection* section = Build(Section({Question("row", "RangeInt", 1, 500), Question("ok", "RangeInt", 0, 100),
                                         Question("scale", "RangeSelect", -1000000, 1000000)}));
    ASSERT_EQ(section->QuestionWidgets.size(), 1u);
    EXPECT_EQ(section->QuestionWidgets[0]->Instance, "ok");
    // The header belongs to a scale that is shown; with the scale left out there must be none.
    EXPECT_FALSE(section->meter);
    const QString lines = LogCapture::Lines().join('\n');
    EXPECT_TRUE(lines.contains("'row' of type RangeInt left out: 1 to 500")) << lines.toStdString();
    EXPECT_TRUE(lines.contains("'scale' of type RangeSelect left out: -1000000 to 1000000")) << lines.toStdString();
}
