// The phase structure text a program save carries, and the ids a saved program uses.
#include "programs/wizard/PhaseStructure.h"
#include "records/Json.h"
#include "records/ProgramRequests.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
using namespace ProgramManager;

// Fields left unset here, such as CreatedOn, sLDesc and bOpticFlow, stay at their defaults, and
// the golden text lists them as "", false or 0.0. A changed default or a new field in the record
// therefore changes that text.
std::shared_ptr<GetOrgProgramsResponseVXe> PresetMode()
{
    auto mode = std::make_shared<GetOrgProgramsResponseVXe>();
    mode->Instance = "vxe-preset-baseline";
    mode->sTitle = "Baseline";
    mode->fTrialDuration = "8";
    mode->iTargets = "4";
    mode->iTrials = "20";
    mode->IsDefault = true;
    mode->bDeleted = "0";
    // 1.5 has an exact binary form, so the float prints as 1.5 without stray digits.
    mode->fAnswerDuration = 1.5f;
    mode->UsedInVXp = {"vxp-a"};
    return mode;
}

// An empty option is written as a full record at default values, not as null, with its fields in
// the same order as a filled one. The golden text uses this for options 0 and 2 of the group.
const char* const kEmptyMode =
    R"({"Instance":"","CreatedOn":"","sTitle":"","sLDesc":"","fTrialDuration":"","iTargets":"","iTrials":"",)"
    R"("VXeTemplate":"","sTrialMode":"","IsDefault":false,"bOpticFlow":false,"bDeleted":"",)"
    R"("IsHiddenInBuilder":false,"fAnswerDuration":0.0,"fIndexDuration":0.0,"fSpeedOverride":0.0,"UsedInVXp":[]})";

// A catalogue phase whose group holds a preset mode in option 2 and a questionnaire, then a
// phase made in the editor without groups; the keys were added out of order.
Data TwoPhases(const std::shared_ptr<GetOrgProgramsResponseVXe>& mode)
{
    Data data;
    VXPPh created;
    created.Instance = "3f0c2d9e-made";
    created.Title = "Cool \"down\"";
    // Key 7 goes in before key 3, yet the text must list 3 first.
    data.PhaseDict[7] = created;
    VXPPh speed;
    speed.Instance = "ph-org-speed";
    speed.Title = "Building speed";
    speed.Description = "Building speed.";
    VXPPhSG group;
    group.sEADId = "ead-org-wellbeing";
    // Index 1 is the second of three slots. Slots 0 and 2 stay null but still take their place in
    // the text, so the position of a mode survives the save.
    group.Options[1] = mode;
    speed.SessionGroupDict[5] = group;
    data.PhaseDict[3] = speed;
    return data;
}

TEST(PhaseStructureTest, TheTextListsPhasesAndGroupsInKeyOrderWithFullModeRecords)
{
    const auto mode = PresetMode();
    Data data = TwoPhases(mode);
    // Edited after it was placed: the save writes the record as it is now.
    mode->sLDesc = "Edited";
    const QString text = WritePhaseStructure(data);
    const QString golden =
        QString(R"({"Phases":[{"Instance":"ph-org-speed","Title":"Building speed","Description":"Building speed.",)"
                R"("SessionGroups":[{"sEADId":"ead-org-wellbeing","Options":[)") +
        kEmptyMode +
        R"(,{"Instance":"vxe-preset-baseline","CreatedOn":"","sTitle":"Baseline","sLDesc":"Edited",)"
        R"("fTrialDuration":"8","iTargets":"4","iTrials":"20","VXeTemplate":"","sTrialMode":"","IsDefault":true,)"
        R"("bOpticFlow":false,"bDeleted":"0","IsHiddenInBuilder":false,"fAnswerDuration":1.5,"fIndexDuration":0.0,)"
        R"("fSpeedOverride":0.0,"UsedInVXp":["vxp-a"]},)" +
        kEmptyMode +
        R"(]}]},{"Instance":"3f0c2d9e-made","Title":"Cool \"down\"","Description":"","SessionGroups":[]}]})";
    EXPECT_EQ(text, golden);
    // The call also fills data.Phases, the ordered list that matches the text, so callers can rely
    // on it after writing.
    ASSERT_EQ(data.Phases.size(), 2u);
    EXPECT_EQ(data.Phases[0].Instance, "ph-org-speed");
    ASSERT_EQ(data.Phases[0].SessionGroups.size(), 1u);

    // The text reads back to the same structure.
    const auto back = FromJsonText<SavedPhaseStructure>(text.toStdString());
    ASSERT_TRUE(back.Ok());
    ASSERT_EQ(back->Phases.size(), 2u);
    EXPECT_EQ(back->Phases[1].Title, "Cool \"down\"");
    ASSERT_EQ(back->Phases[0].SessionGroups[0].Options.size(), 3u);
    EXPECT_EQ(back->Phases[0].SessionGroups[0].Options[1].sLDesc, "Edited");
    EXPECT_EQ(back->Phases[0].SessionGroups[0].Options[1].UsedInVXp, std::vector<QString>{"vxp-a"});
    // Writing the parsed value again must give identical text, which catches a field that is read
    // but lost on writing, or the reverse.
    EXPECT_EQ(QString::fromStdString(ToJsonText(back.Value())), text);
}

TEST(PhaseStructureTest, TheBodyCarriesTheTextAsAStringInDeclaredOrder)
{
    Data data;
    data.PhaseDict[1].Title = "Only";
    OrgProgramsVXp body;
    body.name = "Autumn";
    body.description = "Four weeks";
    body.purpose = "Other text";
    body.category = "core";
    // The structure goes in as a string, so the outer JSON escapes its quotes. sEADId is left
    // unset and still appears in the body, as "".
    body.VXPPh = WritePhaseStructure(data);
    EXPECT_EQ(QString::fromStdString(ToJsonText(body)),
              R"({"name":"Autumn","description":"Four weeks","purpose":"Other text","sEADId":"","category":"core",)"
              R"("VXPPh":"{\"Phases\":[{\"Instance\":\"\",\"Title\":\"Only\",\"Description\":\"\",\"SessionGroups\":[]}]}"})");
}

TEST(PhaseStructureTest, GroupsFollowTheirKeysAndAnEmptyModelWritesNoPhase)
{
    Data data;
    VXPPhSG late, early;
    late.sEADId = "late";
    early.sEADId = "early";
    // operator[] creates phase 2 here and finds it again on the next line, so both groups land in
    // one phase, key 9 before key 4.
    data.PhaseDict[2].SessionGroupDict[9] = late;
    data.PhaseDict[2].SessionGroupDict[4] = early;
    WritePhaseStructure(data);
    ASSERT_EQ(data.Phases.size(), 1u);
    ASSERT_EQ(data.Phases[0].SessionGroups.size(), 2u);
    EXPECT_EQ(data.Phases[0].SessionGroups[0].sEADId, "early");

    // Written twice, nothing doubles.
    WritePhaseStructure(data);
    // The list is rebuilt by a second call, not appended to; appending would give 2 phases here.
    EXPECT_EQ(data.Phases.size(), 1u);
    EXPECT_EQ(data.Phases[0].SessionGroups.size(), 2u);

    Data none;
    EXPECT_EQ(WritePhaseStructure(none), R"({"Phases":[]})");
    EXPECT_TRUE(none.Phases.empty());
}

TEST(PhaseStructureTest, UsedIdsAreDistinctInOrderOfAppearanceWithoutBlanks)
{
    auto first = std::make_shared<GetOrgProgramsResponseVXPPh>();
    // In each group the third value is the questionnaire and the last three are session modes.
    // This phase gives vxe-2, a blank, vxe-1, then vxe-1 again, vxe-3 and a lone space, which
    // counts as blank. The second phase adds no new mode, and of its questionnaires only ead-a is
    // new.
    first->SessionGroups = {{1, 1, "ead-b", "vxe-2", "", "vxe-1"}, {2, 1, "", "vxe-1", "vxe-3", " "}};
    auto second = std::make_shared<GetOrgProgramsResponseVXPPh>();
    second->SessionGroups = {{1, 1, "ead-a", "vxe-3", "vxe-2", ""}, {2, 1, "ead-b", "", "", ""}};
    // The null between the two phases has to be skipped, not read.
    const UsedIds used = CollectUsedIds({first, nullptr, second});
    EXPECT_EQ(used.sessionModes, (std::vector<QString>{"vxe-2", "vxe-1", "vxe-3"}));
    EXPECT_EQ(used.questionnaires, (std::vector<QString>{"ead-b", "ead-a"}));
}
}  // namespace

namespace {
// One record in several slots is written the same in each; texts outside ASCII and with
// control characters come back as they were.
TEST(PhaseStructureTest, SharedModesAndUnusualTextsReadBackUnchanged)
{
    const auto mode = PresetMode();
    mode->sTitle = "Vitesse \u00e9lev\u00e9e\n\u2014 \\ \"quoted\"";
    Data data;
    VXPPhSG group;
    // One record fills slots 0 and 2 around a null, and the group goes under two keys, so a single
    // object is written four times.
    group.Options = {mode, nullptr, mode};
    data.PhaseDict[1].Title = "Phase \u00e0 deux\t";
    data.PhaseDict[1].SessionGroupDict[1] = group;
    data.PhaseDict[1].SessionGroupDict[2] = group;
    const QString text = WritePhaseStructure(data);
    const auto back = FromJsonText<SavedPhaseStructure>(text);
    ASSERT_TRUE(back.Ok()) << back.Error().toStdString();
    ASSERT_EQ(back->Phases.size(), 1u);
    EXPECT_EQ(back->Phases[0].Title, data.PhaseDict[1].Title);
    ASSERT_EQ(back->Phases[0].SessionGroups.size(), 2u);
    for (const SavedSessionGroup& saved : back->Phases[0].SessionGroups) {
        EXPECT_EQ(saved.Options[0].sTitle, mode->sTitle);
        EXPECT_EQ(saved.Options[1].Instance, "");
        EXPECT_EQ(saved.Options[2].sTitle, mode->sTitle);
    }
    // Comparing the whole text again covers the escapes too: newline, tab, backslash, quotes and
    // the accented letters.
    EXPECT_EQ(QString::fromStdString(ToJsonText(back.Value())), text);
}
}  // namespace
