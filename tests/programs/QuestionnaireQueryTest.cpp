// What the questionnaire list shows: which questionnaires, in which order, and what each row
// says about its size, date, use and actions.
#include "programs/questionnaires/QuestionnaireQuery.h"

#include "records/AppLanguage.h"
#include "tests/programs/UtcZone.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
// A page of sections holding these numbers of questions.
EADItem Page(std::vector<int> sections)
{
    EADItem page;
    page.Type = QStringLiteral("QA");
    // The questions are left blank, as only their number matters. Page({}) has no section at all,
    // while Page({0, 0}) has two empty ones.
    for (int questions : sections) {
        EADSubItem section;
        section.Items.resize(std::size_t(questions));
        page.Items.push_back(std::move(section));
    }
    return page;
}

// Only the instance and the English title are required. The usedIn list holds program instances,
// and an empty French title stands for one that is missing.
QuestionnairePtr Questionnaire(const char* instance, const char* en, const char* createdOn = "",
                               std::vector<EADItem> pre = {}, std::vector<EADItem> post = {},
                               std::vector<QString> usedIn = {}, bool preset = false, const char* fr = "")
{
    auto ead = std::make_shared<GetOrgProgramsResponseEAD>();
    ead->Instance = QString::fromLatin1(instance);
    ead->Title = MultiLanguageText(QString::fromUtf8(en), QString::fromUtf8(fr), QString());
    ead->CreatedOn = QString::fromLatin1(createdOn);
    ead->Preitems = std::move(pre);
    ead->Postitems = std::move(post);
    ead->UsedInVXp = std::move(usedIn);
    ead->IsDefault = preset;
    return ead;
}

ProgramPtr Program(const char* instance, const char* title)
{
    auto program = std::make_shared<GetOrgProgramsResponseVXP>();
    program->Instance = QString::fromLatin1(instance);
    program->sTitle = QString::fromUtf8(title);
    return program;
}

// Joins the instances without a separator. With ids of one letter the result reads as the order
// itself, such as "bdaec".
QString Ids(const std::vector<QuestionnairePtr>& shown)
{
    QString ids;
    for (const QuestionnairePtr& ead : shown) ids += ead->Instance;
    return ids;
}

// Lookup order a..e: b and d share a date; c's date is unreadable.
std::vector<QuestionnairePtr> Lookup()
{
    // The dates run e, a, then b and d together. The titles mix upper and lower case, so a plain
    // comparison of character codes would put "alpha readiness" last instead of first.
    return {Questionnaire("a", "Morning sleep", "2025-03-01 09:00:00.000 +00:00"),
            Questionnaire("b", "Wellness check", "2025-05-01 09:00:00.000 +00:00"),
            Questionnaire("c", "alpha readiness", "not a date"),
            Questionnaire("d", "Zulu focus", "2025-05-01 09:00:00.000 +00:00"),
            Questionnaire("e", "Zen mood", "2024-12-24 18:00:00.000 -05:00", {}, {}, {}, true)};
}

TEST(QuestionnaireQuery, SortsStablyWithAnUnreadableDateAsTheEarliest)
{
    struct Case {
        int sort;
        const char* order;
    };
    // Newest first gives b, d, a, e, c and oldest first c, e, a, b, d: b stays before d both ways,
    // and c counts as the earliest. By title the order is alpha, Morning, Wellness, Zen, Zulu. The
    // values 4 and -1 name no sort and leave the lookup order.
    for (const Case& c : std::vector<Case>{{0, "bdaec"}, {1, "ceabd"}, {2, "cabed"}, {3, "debac"}, {4, "abcde"}, {-1, "abcde"}})
        EXPECT_EQ(Ids(SelectQuestionnaires(Lookup(), {}, c.sort, QLocale(QLocale::English))), QString::fromLatin1(c.order))
            << "sort " << c.sort;
}

TEST(QuestionnaireQuery, SearchesTheCurrentLanguagesTitleAnywhereIgnoringCase)
{
    struct Case {
        const char* search;
        const char* shown;
    };
    // The blank in " s" counts: it finds "Morning sleep" alone, whereas a trimmed "s" would also
    // find b, c and d. Sort -1 keeps the lookup order, so only the search is tested.
    for (const Case& c : std::vector<Case>{{"", "abcde"}, {"EL", "b"}, {"ness", "bc"}, {"zz", ""}, {" s", "a"}})
        EXPECT_EQ(Ids(SelectQuestionnaires(Lookup(), QString::fromLatin1(c.search), -1)), QString::fromLatin1(c.shown))
            << "search '" << c.search << "'";
}

TEST(QuestionnaireQuery, FrenchTitlesAreSearchedAndSortedUnderFrench)
{
    const std::vector<QuestionnairePtr> lookup = {
        Questionnaire("w", "Team wellbeing", "", {}, {}, {}, false, "Bien-être de l'équipe"),
        Questionnaire("r", "Readiness", "", {}, {}, {}, false, "Préparation"),
        Questionnaire("m", "Mood", "")};  // no French title: its English one stands in
    // The language is a global setting that later tests share. The checks up to its return to
    // English are EXPECTs, so a failing one does not skip the reset.
    AppLanguage::Language = LanguageCode::FR;
    // Ignoring case has to work for accented letters too: "ÉQUIPE" finds "équipe".
    EXPECT_EQ(Ids(SelectQuestionnaires(lookup, QStringLiteral("ÉQUIPE"), -1)), QStringLiteral("w"));
    // Where a French title exists the English one is not searched, so "team" finds nothing now and
    // finds w again once the language is English.
    EXPECT_EQ(Ids(SelectQuestionnaires(lookup, QStringLiteral("team"), -1)), QString());
    EXPECT_EQ(Ids(SelectQuestionnaires(lookup, QStringLiteral("mood"), -1)), QStringLiteral("m"));
    // The titles compared are "Bien-être", "Mood" and "Préparation", which gives w, m, r. In
    // English they are "Mood", "Readiness" and "Team wellbeing", hence m, r, w below.
    EXPECT_EQ(Ids(SelectQuestionnaires(lookup, {}, 2, QLocale(QLocale::French))), QStringLiteral("wmr"));
    AppLanguage::Language = LanguageCode::EN;
    EXPECT_EQ(Ids(SelectQuestionnaires(lookup, QStringLiteral("team"), -1)), QStringLiteral("w"));
    EXPECT_EQ(Ids(SelectQuestionnaires(lookup, {}, 2, QLocale(QLocale::English))), QStringLiteral("mrw"));
}

TEST(QuestionnaireQuery, QuestionsAreCountedOverPagesAndSections)
{
    EXPECT_EQ(GetNumberOfQuestions({}), 0);
    EXPECT_EQ(GetNumberOfQuestions({Page({})}), 0);
    // 2 + 1 on the first page, none on the second and 3 on the last make 6. Pages or sections
    // without questions add nothing.
    EXPECT_EQ(GetNumberOfQuestions({Page({2, 1}), Page({}), Page({3})}), 6);
}

// The menu holds the expected entries as "title=instance". The programs of the expected look stay
// empty and are not compared.
struct RowCase {
    const char* label;
    QuestionnairePtr ead;
    QuestionnaireRowLook expected;
    QStringList menu;
};

// A row shows a date without its time, so the day depends on the time zone; the UtcZone base keeps
// the expected days the same on each machine.
class QuestionnaireRows : public UtcZone, public testing::WithParamInterface<RowCase> {};

TEST_P(QuestionnaireRows, SayWhatTheQuestionnaireHoldsAndWhoUsesIt)
{
    const RowCase& c = GetParam();
    // Two programs share a title; the third is not in the catalogue.
    const std::vector<ProgramPtr> catalogue = {Program("p1", "Foundations"), Program("p2", "Sprint"),
                                               Program("p3", "Foundations"), Program("p4", "Unused")};
    const QuestionnaireRowLook look = RowLook(*c.ead, catalogue);
    EXPECT_EQ(look.details, c.expected.details) << c.label;
    EXPECT_EQ(look.preview[0], c.expected.preview[0]) << c.label;
    EXPECT_EQ(look.preview[1], c.expected.preview[1]) << c.label;
    EXPECT_EQ(look.date, c.expected.date) << c.label;
    EXPECT_EQ(look.used, c.expected.used) << c.label;
    EXPECT_EQ(look.usage, c.expected.usage) << c.label;
    EXPECT_EQ(look.deletable, c.expected.deletable) << c.label;
    QStringList menu;
    // The instance is written next to the title because two programs are called "Foundations", and
    // the title alone would not tell which of them the entry opens.
    for (const auto& [title, program] : look.programs) menu << title + "=" + program->Instance;
    EXPECT_EQ(menu, c.menu) << c.label;
}

// Builds an expected look. Whether it counts as used follows from the usage text, so a case cannot
// state the two in conflict.
QuestionnaireRowLook Look(const char* details, bool pre, bool post, const char* date, const char* usage, bool deletable)
{
    QuestionnaireRowLook look;
    look.details = QString::fromLatin1(details);
    look.preview[0] = pre;
    look.preview[1] = post;
    look.date = QString::fromLatin1(date);
    look.usage = QString::fromLatin1(usage);
    look.used = !look.usage.isEmpty();
    look.deletable = deletable;
    return look;
}

// 23:30 at two hours behind UTC is 01:30 on the next day. A row that ignored the offset would show
// March 04.
const char* const Late = "2025-03-04 23:30:00.000 -02:00";  // the 5th in UTC

// The usage counts all ids, known to the catalogue or not, while the menu needs a program to open:
// three users give "Used in 3 programs" but two entries, with p1 standing for both "Foundations",
// and "gone" gives a count without an entry. Being a preset or being used each rules out deletion.
// Tests are named by index, since gtest names may not hold the blanks and commas of the labels.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionnaireRows,
    testing::Values(
        RowCase{"no pre page, two post pages of four questions",
                Questionnaire("a", "A", Late, {}, {Page({3}), Page({1})}),
                Look("4 questions / 2 pages", false, true, "March 05, 2025", "", true), {}},
        RowCase{"one pre page of one question", Questionnaire("b", "B", Late, {Page({1})}),
                Look("1 question / 1 page", true, false, "March 05, 2025", "", true), {}},
        RowCase{"pages without questions", Questionnaire("c", "C", Late, {Page({})}, {Page({0, 0})}),
                Look("0 questions / 2 pages", false, false, "March 05, 2025", "", true), {}},
        RowCase{"a preset no program uses", Questionnaire("d", "D", Late, {Page({2})}, {}, {}, true),
                Look("2 questions / 1 page", true, false, "Default Questionnaire", "", false), {}},
        RowCase{"used by three programs, two of one title",
                Questionnaire("e", "E", Late, {Page({1})}, {Page({1})}, {"p3", "p2", "p1"}),
                Look("2 questions / 2 pages", true, true, "March 05, 2025", "Used in 3 programs", false),
                {"Foundations=p1", "Sprint=p2"}},
        RowCase{"used by a program the catalogue lacks", Questionnaire("f", "F", Late, {}, {}, {"gone"}),
                Look("0 questions / 0 pages", false, false, "March 05, 2025", "Used in 1 program", false), {}},
        RowCase{"an unreadable date", Questionnaire("g", "G", "soon"),
                Look("0 questions / 0 pages", false, false, "Date unknown", "", true), {}}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::to_string(info.index); });
}  // namespace
