// A level's answer lists from the wizard steps' answer maps.
#include "session/questionnaires/EADAnswerList.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
EADQuestion Question(const QString& instance, const QString& templateType = "Text")
{
    EADQuestion q;
    q.Instance = instance;
    AnswerTemplateKey key;
    key.Type = templateType;
    q.AnswerTemplateKey = key;
    return q;
}

EADItem Page(const QString& type, std::vector<std::vector<EADQuestion>> sections)
{
    EADItem page;
    page.Type = type;
    for (auto& questions : sections) {
        EADSubItem section;
        section.Items = std::move(questions);
        page.Items.push_back(std::move(section));
    }
    return page;
}

// [QA {q1, q2}, DT {d}, QA {q3}]
std::vector<EADItem> Pages()
{
    return {Page("QA", {{Question("q1"), Question("q2")}}), Page("DT", {{Question("d", "DTSelect")}}),
            Page("QA", {{Question("q3")}})};
}

std::vector<std::pair<QString, QString>> Entries(const std::vector<EADAnswer>& list)
{
    std::vector<std::pair<QString, QString>> entries;
    for (const EADAnswer& a : list) entries.emplace_back(a.Instance, a.Answer);
    return entries;
}

using Pairs = std::vector<std::pair<QString, QString>>;
}

// The first page's step is index 1 here, so steps[0] is padding. With the DT page gone the two QA
// pages take steps 1 and 2, and q3 is read from steps[2]. Were DT still counted, q3 would be
// looked up in steps[3], which does not exist, and come out empty. The blanks around "a" are
// trimmed, and q2, which no map holds, still gets an entry with an empty answer.
TEST(EADAnswerList, PreDropsTheDualTaskPageBeforeCountingSteps)
{
    const std::vector<EADAnswerList::StepAnswers> steps = {{}, {{"q1", " a "}}, {{"q3", "b"}}};
    EXPECT_EQ(Entries(EADAnswerList::Format(Pages(), 1, "pre", steps)),
              (Pairs{{"pre_q1", "a"}, {"pre_q2", ""}, {"pre_q3", "b"}}));
}

TEST(EADAnswerList, PostKeepsTheDualTaskStep)
{
    // The pages take steps 1, 2 and 3. The DT step also holds a q3 entry as a decoy: finding its
    // text in the result would mean the last page was read one step too early.
    const std::vector<EADAnswerList::StepAnswers> steps = {
        {}, {{"q1", " a "}}, {{"q3", "read from the wrong step"}, {"d", "x"}}, {{"q3", "b"}}};
    EXPECT_EQ(Entries(EADAnswerList::Format(Pages(), 1, "post", steps)),
              (Pairs{{"post_q1", "a"}, {"post_q2", ""}, {"post_d", "x"}, {"post_q3", "b"}}));
}

TEST(EADAnswerList, SectionsInOrderAndMissingStepsGiveEmptyAnswers)
{
    const std::vector<EADItem> pages = {Page("QA", {{Question("a1")}, {Question("a2"), Question("a3")}}),
                                        Page("QA", {{Question("b1")}})};
    // The single map lists a3 before a1, so the expected order can come just from the sections. It
    // also holds b1, which belongs to the second page: that page looks in its own step and must
    // not pick the value up here.
    const std::vector<EADAnswerList::StepAnswers> steps = {{{"a3", "3"}, {"a1", "\t1\n"}, {"b1", "other page's"}}};
    EXPECT_EQ(Entries(EADAnswerList::Format(pages, 0, "pre", steps)),
              (Pairs{{"pre_a1", "1"}, {"pre_a2", ""}, {"pre_a3", "3"}, {"pre_b1", ""}}))
        << "the second page's step does not exist";
    EXPECT_TRUE(EADAnswerList::Format({}, 0, "pre", steps).empty());
    // Numbering from -1 puts the first page before the start of the list, which has to read as
    // unanswered instead of indexing out of range.
    EXPECT_EQ(EADAnswerList::Format(pages, -1, "post", steps).front().Answer, "") << "a step before the first";
}

TEST(EADAnswerList, OnlyAPageOfTypeExactlyDTIsDropped)
{
    // If "dt" were dropped, its entry would be missing and "blank" would be sought in step 0, so
    // one comparison covers both the filter and the numbering.
    const std::vector<EADItem> pages = {Page("dt", {{Question("lower")}}), Page("DT ", {{Question("blank")}})};
    EXPECT_EQ(Entries(EADAnswerList::Format(pages, 0, "pre", {{{"lower", "1"}}, {{"blank", "2"}}})),
              (Pairs{{"pre_lower", "1"}, {"pre_blank", "2"}}));
}

TEST(EADAnswerList, DualTaskEntryIsTheUnprefixedQuestionWithTheChosenText)
{
    // The entry keeps the bare "d", unlike the lists from Format, which carry "pre_" or "post_".
    const std::optional<EADAnswer> entry = EADAnswerList::DualTaskEntry(Pages(), "Counting backwards");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Instance, "d");
    EXPECT_EQ(entry->Answer, "Counting backwards");
    // An empty choice still yields an entry. That differs from the empty optional expected below
    // when there is no question to answer.
    EXPECT_EQ(EADAnswerList::DualTaskEntry(Pages(), "")->Answer, "") << "the trainee chose None";

    std::vector<EADItem> onlyQuestions = Pages();
    onlyQuestions.erase(onlyQuestions.begin() + 1);
    EXPECT_FALSE(EADAnswerList::DualTaskEntry(onlyQuestions, "x")) << "no dual-task page";

    // The question is found by its template type and not by its position: "intro" comes first but
    // is passed over.
    const std::vector<EADItem> marked = {Page("DT", {{Question("intro", "Text"), Question("pick", "dtselect")}})};
    EXPECT_EQ(EADAnswerList::DualTaskEntry(marked, "x")->Instance, "pick") << "the DTSelect question, any case";
    EXPECT_FALSE(EADAnswerList::DualTaskEntry({Page("DT", {})}, "x")) << "a page without questions";
}

TEST(EADAnswerList, PresentWhenTheReplyCarriesAQuestionnaireWithAnInstance)
{
    NextEADInfo withId;
    withId.Data = EAD{};
    withId.Data->Instance = "ead-1";
    NextEADInfo blankId;
    // Data is set but its Instance is left at the default, which counts as no questionnaire, just
    // as missing Data does.
    blankId.Data = EAD{};
    NextEADInfo noData;
    EXPECT_TRUE(EADAnswerList::IsPresent(std::optional(withId)));
    EXPECT_FALSE(EADAnswerList::IsPresent(std::optional(blankId)));
    EXPECT_FALSE(EADAnswerList::IsPresent(std::optional(noData)));
    EXPECT_FALSE(EADAnswerList::IsPresent(std::optional<NextEADInfo>()));
    // The check also takes the questionnaire itself, without the reply around it.
    EXPECT_TRUE(EADAnswerList::IsPresent(withId.Data));
}
