/*
 * Fixes the names and the order of the JSON keys that the records write. Each check writes a
 * default-constructed record, takes its keys through WrittenKeys and compares them with a
 * hand-written list, so an unset member must still write its key. The lists are compared as
 * vectors, where a missing, extra, renamed or moved key fails alike. Two checks compare the full
 * text instead, to tie values to their keys as well. The tests are grouped by the area of the
 * service that uses the records.
 */
#include "RecordTestSupport.h"
#include "records/Achievement.h"
#include "records/AuthData.h"
#include "records/DashboardRecords.h"
#include "records/EAD.h"
#include "records/EADAnswer.h"
#include "records/EADResults.h"
#include "records/ExerciseRecords.h"
#include "records/OnboardingData.h"
#include "records/OrgRecords.h"
#include "records/OrgRequests.h"
#include "records/ProgramCatalogue.h"
#include "records/ProgramRequests.h"
#include "records/StatsRecords.h"
#include "records/UserInfo.h"
#include "records/UserPrograms.h"
#include "records/VXTAAnswer.h"

#include <gtest/gtest.h>

// Every member name of each record, hand-written in the service's order (its misspellings
// included): a renamed, dropped, added or reordered key breaks the service's parse.
namespace {
using Keys = std::vector<std::string>;
}

// The two exercise records hold nearly the same fields but in different orders, so one list cannot
// stand in for the other.
TEST(WireKeyOrder, SessionModeAndExerciseParameters)
{
    // Here fSpeedOverride sits between fIndexDuration and fSelectDuration, and BlueTargets comes
    // just before vurl. The key iCorePlusTrial is singular, while the trial record writes
    // iCorePlusTrials.
    EXPECT_EQ(WrittenKeys(VXe{}),
              (Keys{"Instance",          "VXeTemplate",    "sTitle",         "sSDesc",          "sLDesc",
                    "iObjects",          "iTargets",       "iTrials",        "sObjectColor",    "sTargetIdColor",
                    "bHighlight",        "bDynamic",       "bOpticFlow",     "fOpticFlowSpeed", "iCorePlusTrial",
                    "fCorePlusDuration", "fTrialDuration", "fIndexDuration", "fSpeedOverride",  "fSelectDuration",
                    "fAnswerDuration",   "sDisplayScore",  "sIcon",          "fInitial_Speed",  "sEADId",
                    "bCanAdjustSpeed",   "sTrialMode",     "sPlayMode",      "BlueTargets",     "vurl"}));
    // One key fewer than VXe, as Instance is absent. VXeTemplate follows the three texts,
    // fSpeedOverride comes after fAnswerDuration, and BlueTargets moves up behind sEADId.
    EXPECT_EQ(WrittenKeys(CurrentExerciseData{}), (Keys{"sTitle",
                                                        "sSDesc",
                                                        "sLDesc",
                                                        "VXeTemplate",
                                                        "iObjects",
                                                        "iTargets",
                                                        "iTrials",
                                                        "sObjectColor",
                                                        "sTargetIdColor",
                                                        "bHighlight",
                                                        "bDynamic",
                                                        "bOpticFlow",
                                                        "fOpticFlowSpeed",
                                                        "iCorePlusTrial",
                                                        "fCorePlusDuration",
                                                        "fTrialDuration",
                                                        "fIndexDuration",
                                                        "fSelectDuration",
                                                        "fAnswerDuration",
                                                        "fSpeedOverride",
                                                        "sDisplayScore",
                                                        "sIcon",
                                                        "fInitial_Speed",
                                                        "sEADId",
                                                        "BlueTargets",
                                                        "bCanAdjustSpeed",
                                                        "sTrialMode",
                                                        "sPlayMode",
                                                        "vurl"}));
    // The reply envelope: the payload under Data, then Result and Message. NextEADInfo and
    // ExerciseTipInfo below have the same three keys.
    EXPECT_EQ(WrittenKeys(AllCurrentExerciseData{}), (Keys{"Data", "Result", "Message"}));
}

// Goes from the next session's records down to the programme tree, where a Program lists Phases, a
// Phase lists SessionGroups and a SessionGroup lists its aVXe.
TEST(WireKeyOrder, NextSessionAndAssignedPrograms)
{
    EXPECT_EQ(WrittenKeys(CurrentSessionInfo{}),
              (Keys{"CurrentProgramInfo", "CurrentSessionGroup", "TimeUntilNextSession"}));
    // sCurrentVXP and iCurrentVXP differ in the prefix alone, as do sCurrentVXPPh and
    // iCurrentVXPPh; the text forms come first, then the numbers.
    EXPECT_EQ(WrittenKeys(CurrentProgramInfo{}),
              (Keys{"sCurrentVXP", "sCurrentVXPPh", "sCurrentVXSG", "iCurrentVXP", "iCurrentVXPPh", "iCurrentSession",
                    "iNTarg", "fNThreshold", "iNsecs", "fCurrentBaseline", "sEADId", "IsAssessment"}));
    // Not the same record as SessionGroup below: this one has sVXPPh and no sequence, instance or
    // session counts.
    EXPECT_EQ(WrittenKeys(CurrentSessionGroup{}), (Keys{"sVXPPh", "sEADId", "aVXe"}));
    EXPECT_EQ(WrittenKeys(ProgramInfo{}), (Keys{"Programs"}));
    // Program and Phase share their first six keys. After those a Program counts phases and
    // sessions and adds fPercentage, while a Phase has iSessionsTotal and iSessionsComplete.
    EXPECT_EQ(WrittenKeys(Program{}), (Keys{"iSequence", "Instance", "sTitle", "sSDesc", "sLDesc", "sIconPath",
                                            "iNumPhases", "iNumSessions", "fPercentage", "Phases"}));
    EXPECT_EQ(WrittenKeys(Phase{}), (Keys{"iSequence", "Instance", "sTitle", "sSDesc", "sLDesc", "sIconPath",
                                          "iSessionsTotal", "iSessionsComplete", "SessionGroups"}));
    // The small c in iSessioncompleted belongs to the key; a Phase spells its own counter
    // iSessionsComplete.
    EXPECT_EQ(WrittenKeys(SessionGroup{}),
              (Keys{"iSequence", "Instance", "iNumSessions", "iSessioncompleted", "sEADId", "aVXe"}));
    EXPECT_EQ(WrittenKeys(OpenTrainingData{}), (Keys{"Programs"}));
    EXPECT_EQ(WrittenKeys(DynamicSequence{}), (Keys{"Items"}));
}

TEST(WireKeyOrder, QuestionnaireResultsAndProbeAnswers)
{
    // These keys carry no type prefix and use capitals throughout, VXPPH and VXE, where other
    // records write sVXPPh and VXe. Correcting the case to match the others would change the wire
    // name.
    EXPECT_EQ(WrittenKeys(EADResults{}), (Keys{"Instance", "Title", "Date", "SessionId", "TrialId", "DataType", "VXP",
                                               "VXPPH", "VXSG", "VXE", "Answers", "VXTA"}));
    EXPECT_EQ(WrittenKeys(EADAnswer{}), (Keys{"Instance", "Answer"}));
    EXPECT_EQ(WrittenKeys(VXTAAnswer{}),
              (Keys{"TrialNum", "VXTATrialNum", "Question", "QuestionId", "Answer", "Speed", "Correct"}));
    // The key list alone would still pass if two members of the same type were swapped, such as
    // Question and Answer. Distinct values show that each member lands under its own key, and that
    // the answer "1" stays a text.
    EXPECT_EQ(ToJsonText(VXTAAnswer{2, 0, "Colour?", "q7", "1", 1.25f, true}),
              R"({"TrialNum":2,"VXTATrialNum":0,"Question":"Colour?","QuestionId":"q7","Answer":"1",)"
              R"("Speed":1.25,"Correct":true})");
    EXPECT_EQ(WrittenKeys(NextEADInfo{}), (Keys{"Data", "Result", "Message"}));
}

TEST(WireKeyOrder, StatisticsReplies)
{
    // The two dates stand together after the baselines, not beside the score and the speed they
    // belong to.
    EXPECT_EQ(WrittenKeys(UserStats{}),
              (Keys{"fBestScore", "iSessionsCompleted", "fUserImprovement", "fAvgLearningRate", "fBestLearningRate",
                    "fHighestSpeed", "fInitialBaseline", "fFinalBaseline", "dBestScoreDate", "dHighestSpeedDate",
                    "fLearningRateGoal", "fLatestScore"}));
    EXPECT_EQ(WrittenKeys(AllEadResult{}), (Keys{"Questions", "Sessions"}));
    // Min, Max and Average close the list, after Items, although IsCalculateAverage comes before
    // it.
    EXPECT_EQ(WrittenKeys(EADResultQuestion{}),
              (Keys{"Instance", "Type", "EadTitle", "Title", "TitleSecondary", "TitleShort", "Unit", "UnitShort",
                    "IsCalculateAverage", "Items", "Min", "Max", "Average"}));
    EXPECT_EQ(WrittenKeys(EADResultSession{}), (Keys{"Instance", "Questions"}));
    // The same two keys as EADAnswer in the questionnaire test, but a separate type, so each needs
    // its own check.
    EXPECT_EQ(WrittenKeys(EADResultQuestionItem{}), (Keys{"Instance", "Answer"}));
    EXPECT_EQ(WrittenKeys(EADListResponseData{}), (Keys{"Instance", "Title", "Desc"}));
    EXPECT_EQ(WrittenKeys(GetOrgEADsResponseData{}), (Keys{"EADs"}));
}

TEST(WireKeyOrder, DashboardRecords)
{
    // Assessment is singular beside Sessions; the keys of its own record are checked on the next
    // line.
    EXPECT_EQ(WrittenKeys(AllSessionsData{}), (Keys{"Sessions", "Assessment"}));
    EXPECT_EQ(WrittenKeys(AssessmentData{}), (Keys{"Speed", "Target", "Duration"}));
    EXPECT_EQ(WrittenKeys(DashboardStylingData{}), (Keys{"GradientColor1", "GradientColor2", "GradientAngle", "Logo"}));
    EXPECT_EQ(WrittenKeys(ExerciseTip{}), (Keys{"Type", "Description"}));
    EXPECT_EQ(WrittenKeys(ExerciseTipInfo{}), (Keys{"Data", "Result", "Message"}));
    // Achievement keys have no type prefix; the flag IsNear closes the list.
    EXPECT_EQ(WrittenKeys(Achievement{}), (Keys{"Name", "Description", "Icon", "IsNear"}));
}

TEST(WireKeyOrder, OrganisationRecordAndRows)
{
    // The four parts of the organisation reply. The rows of the first four checks after this one
    // are the contents of these parts, in the same order.
    EXPECT_EQ(WrittenKeys(OrgInfoData{}), (Keys{"OrgDetails", "OrgGroups", "OrgAdmins", "OrgPrograms"}));
    // The default settings come before the counts, and DefaultThreshold is spelled in full here,
    // unlike the key Treshold in PutCreateUser.
    EXPECT_EQ(WrittenKeys(OrgInfoDetails{}),
              (Keys{"OrgName", "ReferralId", "IconPath", "DefaultVXpInstance", "DefaultGroupId", "DefaultGroupName",
                    "DefaultTarget", "DefaultThreshold", "DefaultTrialDuration", "NumUsers", "NumInvites", "NumGroups",
                    "NumAdmins", "NumPrograms", "IsLocal", "IsOptInLeaderboard"}));
    // A shorter row than OrgGroup further down, which puts Description between GroupName and Owner
    // and adds NumUsers.
    EXPECT_EQ(WrittenKeys(OrgInfoGroup{}), (Keys{"Instance", "GroupName", "Owner"}));
    EXPECT_EQ(WrittenKeys(OrgInfoAdmin{}), (Keys{"Instance", "FirstName", "LastName", "CurStatus"}));
    EXPECT_EQ(WrittenKeys(OrgInfoProgram{}), (Keys{"Instance", "sTitle", "Category"}));
    // Among these keys sCurrentVXp alone has a type prefix, and it ends in a small p.
    EXPECT_EQ(WrittenKeys(OrgUser{}), (Keys{"Instance",
                                            "FirstName",
                                            "LastName",
                                            "Email",
                                            "Role",
                                            "AdminName",
                                            "GroupName",
                                            "sCurrentVXp",
                                            "CurStatus",
                                            "InvitedUserId",
                                            "IsB2B2C",
                                            "IsInvite",
                                            "IsAbleToDoOpenTraining",
                                            "RegDate",
                                            "LastSessionDate",
                                            "UserPackage",
                                            "UserType",
                                            "HasCustomizableProgram",
                                            "Target",
                                            "TrialDuration"}));
    EXPECT_EQ(WrittenKeys(OrgGroup{}), (Keys{"Instance", "GroupName", "Description", "Owner", "NumUsers"}));
    EXPECT_EQ(WrittenKeys(PaginationData{}), (Keys{"NumRows", "NumPages", "PageNum", "Total"}));
    // The entries of the profile's VXPs list. The list's key ends in a capital P, while the member
    // inside an entry is VXp.
    EXPECT_EQ(WrittenKeys(OrgVXP{}), (Keys{"InstTemplatePropValueId", "CreatedOn", "ParentInstanceId", "ParentInstance",
                                           "VXp", "Seq", "sTitle"}));
    EXPECT_EQ(WrittenKeys(SubAccountInfo{}),
              (Keys{"UnassignedAccounts", "SubAccountReminderCount", "Active", "Pending"}));
    EXPECT_EQ(WrittenKeys(SubAccountData{}), (Keys{"Email"}));
}

// These are bodies the application sends, so a wrong key here affects what the service stores
// rather than what a screen shows.
TEST(WireKeyOrder, AdministrationRequestBodies)
{
    // Treshold lacks its first h on purpose: it is the service's own spelling for this request.
    // PutOrgInfo below uses the full DefaultThreshold.
    EXPECT_EQ(WrittenKeys(PutCreateUser{}),
              (Keys{"CurStatus", "Email", "Role", "ProgramId", "GroupId", "FirstName", "LastName", "Password",
                    "InvitedUserId", "Target", "Treshold", "TrialDuration", "IsAbleToAddEndusers",
                    "IsAbleToDoOpenTraining", "UserPackage", "IsExternal"}));
    // The names come first and Email third; PutUserInfo further down starts with Email and ends
    // with the names.
    EXPECT_EQ(WrittenKeys(PutAdminInfo{}),
              (Keys{"FirstName", "LastName", "Email", "CurStatus", "IsAbleToAddEndusers", "IsAbleToDoOpenTraining"}));
    EXPECT_EQ(WrittenKeys(PutAssignUsersToTrainer{}), (Keys{"Admin"}));
    EXPECT_EQ(WrittenKeys(PutAssignUsersToGroup{}), (Keys{"Group"}));
    EXPECT_EQ(WrittenKeys(PutGroupInfo{}), (Keys{"Name", "Description"}));
    EXPECT_EQ(WrittenKeys(PutOrgInfo{}), (Keys{"OrgName", "DefaultVXpInstance", "DefaultGroupId", "DefaultTarget",
                                               "DefaultThreshold", "DefaultTrialDuration", "IsOptInLeaderboard"}));
    EXPECT_EQ(WrittenKeys(PutUserInfo{}), (Keys{"Email", "Gender", "DOB", "Purpose", "FirstName", "LastName"}));
    // This list happens to be alphabetical, so a new key belongs where the service puts it, not
    // where sorting would.
    EXPECT_EQ(WrittenKeys(InvoiceAddress{}),
              (Keys{"City", "Code", "CompanyName", "ContactName", "Country", "Line1", "Line2", "State", "Telephone"}));
    EXPECT_EQ(WrittenKeys(PutUserRenderingSettings{}), (Keys{"AnaglyphPreset"}));
    EXPECT_EQ(WrittenKeys(CreatedUserDataData{}), (Keys{"UserId", "Password", "DownloadUrl"}));

    // DefaultVXpInstance and DefaultGroupId are left unset to show what an unset text becomes in
    // this body.
    PutOrgInfo org;
    org.OrgName = "Org";
    org.DefaultTarget = 3;
    org.DefaultThreshold = 1.58f;
    org.DefaultTrialDuration = 8;
    org.IsOptInLeaderboard = true;
    // Unset texts are written as null here, whereas the trial record writes them as empty strings.
    // The float 1.58f must appear as 1.58 and not with the digits of its widened double.
    EXPECT_EQ(ToJsonText(org), R"({"OrgName":"Org","DefaultVXpInstance":null,"DefaultGroupId":null,)"
                               R"("DefaultTarget":3,"DefaultThreshold":1.58,"DefaultTrialDuration":8,)"
                               R"("IsOptInLeaderboard":true})");
}

TEST(WireKeyOrder, ProgramCatalogueAndWrites)
{
    // EAD, VXe and VXPPh are each followed by a Preset list; VXp has none.
    EXPECT_EQ(WrittenKeys(GetOrgProgramsResponseData{}), (Keys{"NewVXpInstance", "EAD", "EADPreset", "VXe", "VXePreset",
                                                               "VXPPh", "VXPPhPreset", "VXp", "Purposes"}));
    EXPECT_EQ(WrittenKeys(GetOrgProgramsResponseVXP{}),
              (Keys{"Instance", "sTitle", "sLDesc", "CreatedOn", "sEADId", "Purpose", "VXPPh", "IsDefault", "bDeleted",
                    "AdminName", "Category"}));
    // The phase as read from the catalogue. The record with which a phase is written,
    // OrgProgramsVXPPh below, names the same texts name and description in small letters and has
    // no Instance.
    EXPECT_EQ(WrittenKeys(GetOrgProgramsResponseVXPPh{}),
              (Keys{"Instance", "sTitle", "sLDesc", "sEADId", "SessionGroups"}));
    EXPECT_EQ(WrittenKeys(GetOrgProgramsResponseVXPPhGroups{}),
              (Keys{"Seq", "NumSessions", "sEADId", "Option1", "Option2", "Option3"}));
    // Title has no prefix here, although the programme and phase rows above use sTitle. Preitems
    // and Postitems have a small i.
    EXPECT_EQ(WrittenKeys(GetOrgProgramsResponseEAD{}),
              (Keys{"Instance", "CreatedOn", "IsDefault", "bDeleted", "Title", "Preitems", "Postitems", "UsedInVXp"}));
    EXPECT_EQ(WrittenKeys(GetOrgProgramsResponsePurposes{}), (Keys{"Instance", "Title", "Desc"}));
    EXPECT_EQ(WrittenKeys(OrgProgramsVXPPh{}), (Keys{"name", "description", "sEADId", "SessionGroups"}));
    // Only the session count and the three options remain; Seq and sEADId of the catalogue's
    // groups are not part of this record.
    EXPECT_EQ(WrittenKeys(OrgProgramsVXPPhGroups{}), (Keys{"NumSessions", "Option1", "Option2", "Option3"}));
    EXPECT_EQ(WrittenKeys(OrgProgramsRestoreResponseData{}), (Keys{"VXe", "EAD"}));
    EXPECT_EQ(WrittenKeys(DeleteResultArchiveProgramUser{}), (Keys{"Users"}));
    // User is nested in the reply record, and its name comes as one FullName instead of a first
    // and a last name.
    EXPECT_EQ(WrittenKeys(DeleteResultArchiveProgramUser::User{}), (Keys{"Instance", "FullName"}));
    // Both keys also occur in the user profile with the same spelling.
    EXPECT_EQ(WrittenKeys(OrgUserProgramsData{}), (Keys{"VXPs", "iCurVXp"}));
}

// Follows the reply downwards: the list of sequences, one sequence with its Steps, and one step.
// The media keys stand together before RadioOptions, and the two buttons come last.
TEST(WireKeyOrder, TourReply)
{
    EXPECT_EQ(WrittenKeys(OnboardingSequences{}), (Keys{"Sequences"}));
    EXPECT_EQ(WrittenKeys(Onboarding::Sequence{}), (Keys{"Instance", "Type", "Steps"}));
    EXPECT_EQ(WrittenKeys(SequenceStep{}),
              (Keys{"Type", "Size", "HighlightId", "Title", "Description", "TextAlign", "MediaType",
                    "MediaRenderMethod", "MediaURL", "RadioOptions", "PrimaryButton", "SecondaryButton"}));
}
