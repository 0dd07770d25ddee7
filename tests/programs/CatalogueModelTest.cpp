/*
 * Checks how the catalogue model turns one loaded reply into lists, lookups and a list of program
 * names, and keeps them in step through later edits. The builders at the top make a small
 * catalogue in which organisation and preset records deliberately share some ids. Each test loads
 * its own copy and then reads the model both through Data and through the lookups. Since the two
 * hold the same records, a change made through one must show in the other.
 */
#include "programs/catalogue/CatalogueModel.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
// Starts out deleted, so a test can see whether an operation clears the flag. A mode's flag is the
// text "1" or "0", while a questionnaire's is a bool.
GetOrgProgramsResponseVXe Mode(const char* instance, const char* title, std::vector<QString> usedIn = {})
{
    GetOrgProgramsResponseVXe mode;
    mode.Instance = QString::fromLatin1(instance);
    mode.sTitle = QString::fromLatin1(title);
    mode.bDeleted = QStringLiteral("1");
    mode.UsedInVXp = std::move(usedIn);
    return mode;
}

GetOrgProgramsResponseEAD Questionnaire(const char* instance, std::vector<QString> usedIn = {})
{
    GetOrgProgramsResponseEAD questionnaire;
    questionnaire.Instance = QString::fromLatin1(instance);
    questionnaire.bDeleted = true;
    questionnaire.UsedInVXp = std::move(usedIn);
    return questionnaire;
}

GetOrgProgramsResponseVXPPh Phase(const char* instance, const char* title)
{
    GetOrgProgramsResponseVXPPh phase;
    phase.Instance = QString::fromLatin1(instance);
    phase.sTitle = QString::fromLatin1(title);
    return phase;
}

// ph-shared and m-shared occur in both the organisation's list and the presets, with different
// titles to show which one a lookup returns. Program p1 is used by one own mode, one preset mode
// and one questionnaire. Both programs have the same creation date, so a difference after loading
// comes from IsDefault alone.
GetOrgProgramsResponseData Catalogue()
{
    GetOrgProgramsResponseData data;
    data.VXPPh = {Phase("ph-b", "custom b"), Phase("ph-shared", "custom shared")};
    data.VXPPhPreset = {Phase("ph-shared", "preset shared"), Phase("ph-a", "preset a")};
    data.VXe = {Mode("m-own", "own", {QStringLiteral("p1")}), Mode("m-shared", "custom shared")};
    data.VXePreset = {Mode("m-shared", "preset shared"), Mode("m-preset", "preset only", {QStringLiteral("p1")})};
    data.EAD = {Questionnaire("q-own", {QStringLiteral("p1")})};
    data.EADPreset = {Questionnaire("q-preset")};
    GetOrgProgramsResponseVXP live;
    live.Instance = QStringLiteral("p1");
    live.sTitle = QStringLiteral("  Core Focus ");
    live.CreatedOn = QStringLiteral("2025-02-01 10:00:00.000 +00:00");
    GetOrgProgramsResponseVXP preset;
    preset.Instance = QStringLiteral("p2");
    preset.sTitle = QStringLiteral("Default");
    preset.IsDefault = true;
    preset.CreatedOn = QStringLiteral("2025-02-01 10:00:00.000 +00:00");
    data.VXp = {live, preset};
    return data;
}

// Takes any range of pointers to records with an sTitle, so it serves phases and modes alike.
QStringList Titles(const auto& records)
{
    QStringList out;
    for (const auto& record : records) out << record->sTitle;
    return out;
}

TEST(CatalogueModel, LookupsPutOrganisationEntriesFirstAndLeaveShadowedPresetsOut)
{
    CatalogueModel model;
    model.Load(Catalogue());
    // Own entries come first in list order, then the presets whose id is not taken. "preset
    // shared" drops out because ph-shared already stands for "custom shared".
    EXPECT_EQ(Titles(model.OrgVXPPh.InOrder()),
              (QStringList{"custom b", "custom shared", "preset a"}));
    EXPECT_EQ(Titles(model.OrgVXe.InOrder()), (QStringList{"own", "custom shared", "preset only"}));
    EXPECT_EQ(model.OrgVXe.Find(QStringLiteral("m-shared"))->sTitle, QStringLiteral("custom shared"));
    EXPECT_EQ(model.OrgEADs.size(), 2u);
    EXPECT_EQ(model.OrgVXe.Find(QStringLiteral("none")), nullptr);
}

TEST(CatalogueModel, LookupsHoldTheListsOwnRecords)
{
    CatalogueModel model;
    model.Load(Catalogue());
    // Changes the record through the lookup; a lookup holding copies would leave the list's title
    // at "own".
    model.OrgVXe.Find(QStringLiteral("m-own"))->sTitle = QStringLiteral("renamed");
    EXPECT_EQ(model.Data.VXe[0]->sTitle, QStringLiteral("renamed"));
}

TEST(CatalogueModel, LoadKeepsNamesAndDatesDefaultProgramsAtTheMinimum)
{
    CatalogueModel model;
    model.Load(Catalogue());
    // Names are kept trimmed and in lower case: "  Core Focus " becomes "core focus".
    EXPECT_EQ(model.OrgVXpNames, (QStringList{"core focus", "default"}));
    EXPECT_EQ(model.Data.VXp[0]->CreatedOn, QStringLiteral("2025-02-01 10:00:00.000 +00:00"));
    // The default program loses the date it was loaded with, while the other program, given the
    // same date, keeps it.
    EXPECT_EQ(model.Data.VXp[1]->CreatedOn, QStringLiteral("1/1/0001 12:00:00 AM"));
    EXPECT_TRUE(model.IsLoaded());
}

// Marking adds the program to each record's list and clears its deleted flag. The empty id and the
// unknown "nowhere" must be passed over without harm.
TEST(CatalogueModel, AddToInUseMarksEachRecordOnce)
{
    CatalogueModel model;
    model.Load(Catalogue());
    const QString program = QStringLiteral("p9");
    // m-preset is reached through its list and the lookup; twice over, it still holds p9 once.
    for (int round = 0; round < 2; ++round)
        model.AddToInUse(program, {QStringLiteral("m-own"), QStringLiteral("m-preset"), QString(), QStringLiteral("nowhere")},
                         {QStringLiteral("q-own"), QStringLiteral("q-preset")});
    // p1 was there from the start and p9 is appended after it, once, although the call ran twice.
    EXPECT_EQ(model.Data.VXe[0]->UsedInVXp, (std::vector<QString>{"p1", "p9"}));
    EXPECT_EQ(model.Data.VXePreset[1]->UsedInVXp, (std::vector<QString>{"p1", "p9"}));
    EXPECT_EQ(model.Data.VXePreset[1]->bDeleted, QStringLiteral("0"));
    EXPECT_EQ(model.Data.EAD[0]->UsedInVXp, (std::vector<QString>{"p1", "p9"}));
    EXPECT_FALSE(model.Data.EAD[0]->bDeleted);
    // A preset questionnaire is marked through the lookup.
    EXPECT_EQ(model.Data.EADPreset[0]->UsedInVXp, (std::vector<QString>{"p9"}));
    // The shadowed preset mode was not asked for and stays as it was.
    EXPECT_EQ(model.Data.VXePreset[0]->bDeleted, QStringLiteral("1"));
}

TEST(CatalogueModel, RemoveFromUsedInListsDropsTheProgramAndKeepsDeletedFlags)
{
    CatalogueModel model;
    model.Load(Catalogue());
    // A program no record uses leaves the lists as they were.
    model.RemoveFromUsedInLists(QStringLiteral("unknown"));
    EXPECT_EQ(model.Data.VXe[0]->UsedInVXp, (std::vector<QString>{"p1"}));
    EXPECT_EQ(model.Data.VXePreset[1]->UsedInVXp, (std::vector<QString>{"p1"}));

    model.RemoveFromUsedInLists(QStringLiteral("p1"));
    EXPECT_TRUE(model.Data.VXe[0]->UsedInVXp.empty());
    EXPECT_TRUE(model.Data.VXePreset[1]->UsedInVXp.empty());
    EXPECT_TRUE(model.Data.EAD[0]->UsedInVXp.empty());
    // Not being used any more does not change the flag; it stays as loaded.
    EXPECT_EQ(model.Data.VXe[0]->bDeleted, QStringLiteral("1"));
}

// A deleted questionnaire leaves both lists and the lookup; the others keep their order and
// are still found by Instance.
TEST(CatalogueModel, RemoveQuestionnaireTakesItOutOfListsAndLookup)
{
    CatalogueModel model;
    // One more record in each list, so that every removal leaves a neighbour whose place and
    // lookup can be checked.
    GetOrgProgramsResponseData data = Catalogue();
    data.EAD.push_back(Questionnaire("q-second"));
    data.EADPreset.push_back(Questionnaire("q-last"));
    model.Load(std::move(data));
    ASSERT_EQ(model.OrgEADs.size(), 4u);
    EXPECT_TRUE(model.RemoveQuestionnaire(QStringLiteral("q-own")));
    QStringList order;
    for (const auto& questionnaire : model.OrgEADs.InOrder()) order << questionnaire->Instance;
    EXPECT_EQ(order, QStringList({"q-second", "q-preset", "q-last"}));
    // Taking out the first record shifts the others, so each must still be found under its own id
    // and not its neighbour's.
    for (const QString& id : order) EXPECT_EQ(model.OrgEADs.Find(id)->Instance, id);
    EXPECT_EQ(model.OrgEADs.Find(QStringLiteral("q-own")), nullptr);
    EXPECT_EQ(model.Data.EAD.size(), 1u);
    EXPECT_TRUE(model.RemoveQuestionnaire(QStringLiteral("q-preset")));
    EXPECT_EQ(model.Data.EADPreset.size(), 1u);
    EXPECT_FALSE(model.RemoveQuestionnaire(QStringLiteral("q-none")));
    // Four less the two removed; the unknown id returned false and changed nothing.
    EXPECT_EQ(model.OrgEADs.size(), 2u);
}

TEST(CatalogueModel, RenameFreesTheOldNameAndTakesTheNew)
{
    CatalogueModel model;
    model.Load(Catalogue());
    // The old title is given as stored, blanks and capitals included, and must still match "core
    // focus". The new name takes the old one's place at the front.
    model.RenameInNames(QStringLiteral("  Core Focus "), QStringLiteral("Sharp Eyes"));
    EXPECT_EQ(model.OrgVXpNames, (QStringList{"sharp eyes", "default"}));
    EXPECT_EQ(model.FindProgram(QStringLiteral("p2"))->sTitle, QStringLiteral("Default"));
}
}  // namespace
