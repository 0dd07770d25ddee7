/*
 * Pins the JSON of the requests sent to the service and the reading of several replies. The
 * request tests fill a record the way an operation would, write it, and compare the whole text, so
 * a moved, renamed or dropped member fails. The reply tests go the other way, from literal text to
 * record, and check that data is readable whether or not the Result is a success. Unset texts
 * differ by record: many user requests write null, while the program bodies write "".
 */
#include "RecordTestSupport.h"
#include "records/OrgRequests.h"
#include "records/ProgramRequests.h"

#include <gtest/gtest.h>

// Request bodies go out with every field, in the service's order, as the operation filled
// them; an unfilled text is none.
TEST(RequestRecords, BodiesAreWrittenWholeInWireOrder)
{
    PutCreateUser create;
    // The status is a number here, but a text in the member edit below; the expected texts hold
    // both forms.
    create.CurStatus = 1;
    create.Email = "ann+1@example.org";
    create.Role = "END_USER";
    create.Password = "5bc321d213e91c51bdc9f308e3206873acf1293f";
    create.Target = 2;
    create.Treshold = 1.0f;
    create.TrialDuration = 6;
    create.IsExternal = true;

    PostInviteUser invite;
    invite.Email = "bob@example.org";
    invite.regUrl = "https://web.example.org/activate-account";
    invite.loginUrl = "https://web.example.org/";
    // Treshold is written after TrialDuration in an invitation but before it in the create body,
    // so the two records can't share one member order. The spelling is part of the wire name.
    invite.Treshold = 0.5f;

    PutUpdateEndUser edit;
    edit.CurStatus = "0";
    edit.Target = 3;

    PutTransferOrgUsersData transfer;
    // Each pair is a request's Instance and its IsTransfer flag; the entries must keep this order.
    transfer.Users = {{"J1", true}, {"J2", false}};

    UpdatePassword password;
    password.Password = "p";
    password.OldPassword = "da65b2d789c8e4755ffccaefdd482ef14ac16e40";

    PostExportData exportData;
    // Items is a single text with commas inside it, not a JSON array. The unset Questionnaires and
    // dates go out as null.
    exportData.Items = "a1,b2";
    exportData.Exclude = true;

    struct Case {
        const char* name;
        std::string written;
        const char* expected;
    };
    // The bodies are written while the table is built, so the loop below only compares texts. The
    // entries built in place cover bodies left at their defaults or holding a single value.
    const Case cases[] = {
        {"create", ToJsonText(create),
         R"({"CurStatus":1,"Email":"ann+1@example.org","Role":"END_USER","ProgramId":null,"GroupId":null,)"
         R"("FirstName":null,"LastName":null,"Password":"5baa61e4c9b93f3f0682250b6cf8331b7ee68fd8",)"
         R"("InvitedUserId":null,"Target":2,"Treshold":1.0,"TrialDuration":6,"IsAbleToAddEndusers":false,)"
         R"("IsAbleToDoOpenTraining":false,"UserPackage":"","IsExternal":true})"},
        {"invite keeps Treshold after TrialDuration", ToJsonText(invite),
         R"({"CurStatus":0,"Email":"bob@example.org","Role":null,"ProgramId":null,"GroupId":null,)"
         R"("InvitedUserId":null,"regUrl":"https://web.example.org/activate-account",)"
         R"("loginUrl":"https://web.example.org/","Target":0,"TrialDuration":0,"Treshold":0.5,)"
         R"("IsAbleToAddEndusers":false,"IsAbleToDoOpenTraining":false,"UserPackage":"","IsExternal":false})"},
        {"member edit sends the status as text", ToJsonText(edit),
         R"({"FirstName":null,"LastName":null,"Email":null,"CurStatus":"0","IsAbleToDoOpenTraining":false,)"
         R"("UserPackage":"","Target":3,"TrialDuration":0})"},
        {"status change", ToJsonText(PutUpdateUserStatus{1}), R"({"NewCurStatus":1})"},
        {"join requests", ToJsonText(transfer),
         R"({"Users":[{"Instance":"J1","IsTransfer":true},{"Instance":"J2","IsTransfer":false}]})"},
        {"password change", ToJsonText(password),
         R"({"Password":"p","OldPassword":"da39a3ee5e6b4b0d3255bfef95601890afd80709",)"
         R"("CheckCurrentPassword":false})"},
        {"addresses without addresses", ToJsonText(PutUpdateAddresses{}),
         R"({"ShippingAddress":null,"BillingAddress":null,"IsBillingSameAsShipping":false})"},
        {"export", ToJsonText(exportData),
         R"({"ExportSessions":false,"ExportQuestionnaire":false,"Questionnaires":null,"Items":"a1,b2",)"
         R"("DateFrom":null,"DateTo":null,"Exclude":true})"},
        {"empty queue", ToJsonText(PutAssignProgramToUser{}), R"({"ProgramSequence":[]})"},
        {"bulk queue entry", ToJsonText(PutAssignProgramToUser{{{"P1", "Core", 0}}}),
         R"({"ProgramSequence":[{"Id":"P1","Program":"Core","Sequence":0}]})"},
    };
    // A plain expectation lets the loop go on after a mismatch, and the name tells which body
    // differs.
    for (const Case& c : cases) EXPECT_EQ(c.written, c.expected) << c.name;
}

TEST(RequestRecords, ProgramBodiesWriteUnsetTextsAsEmptyTexts)
{
    // A rename sends name and description and leaves the other four as "".
    OrgProgramsVXp rename;
    rename.name = "Focus";
    rename.description = "Eight weeks";
    EXPECT_EQ(ToJsonText(rename), R"({"name":"Focus","description":"Eight weeks","purpose":"","sEADId":"",)"
                                  R"("category":"","VXPPh":""})");

    OrgProgramsVXe mode;
    mode.VXeTemplate = "Core";
    mode.IsGuided = true;
    mode.iTargets = 3;
    // A whole number in this body, although the session mode in the catalogue reply carries
    // fTrialDuration as text.
    mode.fTrialDuration = 8;
    mode.fIndexDuration = 2.5;
    mode.fAnswerDuration = 0.1;
    // Widening 1.58f to double gives about 1.58000004, yet the expected text is 1.58. The writer
    // must therefore not print every digit of the double, while 0.1 and 2.5 also keep their short
    // forms.
    mode.fSpeedOverride = static_cast<double>(1.58f);
    EXPECT_EQ(ToJsonText(mode),
              R"({"VXeTemplate":"Core","IsGuided":true,"IsOpticFlow":false,"name":"","description":"",)"
              R"("iTargets":3,"fTrialDuration":8,"fIndexDuration":2.5,"fAnswerDuration":0.1,"fSpeedOverride":1.58})");
}

TEST(ReplyRecords, CreatedUserAndArchiveRepliesReadTheirData)
{
    auto created = FromJsonText<CreatedUserData>(std::string(
        R"({"Data":{"UserId":"U9","Password":"x7","DownloadUrl":"https://d/1"},"Result":"Success","Message":""})"));
    ASSERT_TRUE(created.Ok());
    EXPECT_TRUE(created->IsSuccess());
    // The reply brings a password with the new user's id, and it must be read as sent.
    EXPECT_EQ(created->Data->Password, "x7");

    auto archive = FromJsonText<DeleteResultArchiveProgram>(std::string(
        R"({"Data":{"Users":[{"Instance":"U1","FullName":"Ann Lee"}]},"Result":"Fail","Message":"in use"})"));
    ASSERT_TRUE(archive.Ok());
    // A refused archive still carries Data, here the user listed with the "in use" message, so a
    // caller can read the list after IsSuccess() has returned false.
    EXPECT_FALSE(archive->IsSuccess());
    ASSERT_EQ(archive->Data->Users.size(), 1u);
    EXPECT_EQ(archive->Data->Users[0].FullName, "Ann Lee");

    auto restore = FromJsonText<OrgProgramsRestoreResponse>(
        std::string(R"({"Data":{"VXe":["E1","E2"],"EAD":[]},"Result":"Success"})"));
    ASSERT_TRUE(restore.Ok());
    // The restored entries are plain id texts, not objects, and their order is kept.
    EXPECT_EQ(restore->Data->VXe, (std::vector<QString>{"E1", "E2"}));
    // One number in a list of texts fails the whole parse; it is neither converted nor skipped.
    EXPECT_FALSE(FromJsonText<OrgProgramsRestoreResponse>(std::string(R"({"Data":{"VXe":[1]}})")).Ok());

    auto queue = FromJsonText<OrgUserPrograms>(
        std::string(R"({"Data":{"VXPs":[{"VXp":" P1 ","Seq":"1"}],"iCurVXp":1},"Result":"Success"})"));
    ASSERT_TRUE(queue.Ok());
    // The spaces around the id survive, so reading doesn't trim. Seq is text in the same reply,
    // while iCurVXp is a number.
    EXPECT_EQ(queue->Data->VXPs.at(0).VXp, " P1 ");
    EXPECT_EQ(queue->Data->iCurVXp, 1);
}
