// The launch mode of a trainee's start and of the display set-up's close.
#include "core/data/DataManager.h"
#include "core/session/TrainingLaunch.h"

#include <gtest/gtest.h>

// Each row calls ModeForStart with a preset, a past-session flag and a program position. The
// preset is judged first: the first row has a past session and position 3, yet still gets
// InitialSetup. Demo needs both no past session and position exactly 1, so positions 0 and 2 give
// Training.
TEST(TrainingLaunch, StartOpensTheSetUpThenTheDemoForANewcomerElseTheSession)
{
    struct Row {
        const char* name;
        QString preset;
        bool pastSession;
        int position;
        TrainingSceneType expected;
    };
    const Row rows[] = {
        {"no preset", "", true, 3, TrainingSceneType::InitialSetup},
        {"a preset of blanks is none", "  \t", false, 1, TrainingSceneType::InitialSetup},
        {"newcomer at the first program", "VXO Anaglyph", false, 1, TrainingSceneType::Demo},
        {"newcomer further on", "VXO Anaglyph", false, 2, TrainingSceneType::Training},
        {"trained before", "VXO Anaglyph", true, 1, TrainingSceneType::Training},
        {"no program", "VXO Anaglyph", false, 0, TrainingSceneType::Training},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TrainingLaunch::ModeForStart(row.preset, row.pastSession, row.position), row.expected) << row.name;
        // ModeAfterSetUp takes no preset, so for the rows that have one it must agree with
        // ModeForStart on the same two other arguments.
        if (row.expected != TrainingSceneType::InitialSetup) {
            EXPECT_EQ(TrainingLaunch::ModeAfterSetUp(row.pastSession, row.position), row.expected) << row.name;
        }
    }
    EXPECT_EQ(TrainingLaunch::ModeAfterSetUp(false, 1), TrainingSceneType::Demo);
    EXPECT_EQ(TrainingLaunch::ModeAfterSetUp(true, 3), TrainingSceneType::Training);
}

TEST(TrainingLaunch, AfterTheSetUpReadsTheSessionsAndProgramOfTheDataStore)
{
    DataManager d;
    // With no next session stored there is no position to read, and the answer is Training rather
    // than Demo.
    EXPECT_EQ(TrainingLaunch::ModeAfterSetUp(d), TrainingSceneType::Training) << "no program";

    CurrentProgramInfo program;
    program.iCurrentVXP = 1;
    CurrentSessionInfo session;
    session.CurrentProgramInfo = program;
    NextSessionInfo next;
    next.Data = session;
    d.NextSessionInfo = next;
    // A session list that was never stored counts as no past session, just like the empty list set
    // next.
    EXPECT_EQ(TrainingLaunch::ModeAfterSetUp(d), TrainingSceneType::Demo) << "no session list yet";
    AllSessionsData none;
    d.SetSessionsData(none);
    EXPECT_EQ(TrainingLaunch::ModeAfterSetUp(d), TrainingSceneType::Demo);

    AllSessionsData one;
    one.Sessions.emplace_back();
    d.SetSessionsData(one);
    EXPECT_EQ(TrainingLaunch::ModeAfterSetUp(d), TrainingSceneType::Training);
    // Emptying the list again leaves position 3 as the one reason for Training.
    d.SetSessionsData(none);
    d.NextSessionInfo->Data->CurrentProgramInfo->iCurrentVXP = 3;
    EXPECT_EQ(TrainingLaunch::ModeAfterSetUp(d), TrainingSceneType::Training);
}
