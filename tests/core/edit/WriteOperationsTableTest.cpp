// Every write operation against the fake service: what reaches the service (verb, path
// after the "&" -> "?" rewrite, escaped query, JSON body) and what its caller hears back for
// each kind of answer.
#include "core/Extensions.h"
#include "records/Json.h"
#include "tests/core/edit/EditFixture.h"

#include <QString>

#include <algorithm>
#include <functional>

namespace {
using Got = QStringList;

// One expected request. The path is completed with ApiPath, the query is compared as raw text, so
// its escapes and the order of its parameters count, and the body is compared as parsed JSON.
struct Sent {
    std::string verb;
    std::string path;   // below "/api/"
    std::string query;  // as sent, after the "?"
    std::string body;   // JSON; "" for none
};

// The callback outcome for each kind of answer; "" means no callback at all. A trailing "*"
// matches any rest.
struct Heard {
    std::string success;               // "Success"
    std::string lowerSuccess;          // "success"
    std::string fail;                  // "Fail" with the message "Refused"
    std::string error;                 // HTTP 500
    // Has to be given only where a cut reply is heard differently from a 500. The invitations are
    // such a case: they hear "error:500" for one and "error:200" for the other.
    std::string malformed = "=error";  // a reply cut in half; "=error": as for the 500
};

// One operation with all that is expected of it. The members from data onwards have defaults, so
// an entry may end after its heard values. To set a later one, those before it must be written out
// too, which explains the many "null" entries.
struct Row {
    const char* name;
    std::function<Task(DataEditManager&, Got&)> start;
    std::vector<Sent> sent;
    Heard heard;
    std::string data = "null";  // Data of the served replies
    // Checked for all five kinds of answer: one reload after "Success", "success" and "Fail"
    // alike, and none after a 500 or a cut reply.
    bool reloads = false;       // the organisation record is read again after a reply
    bool toastOnError = true;   // the runner's generic toast after the 500
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

QString B(bool v) { return v ? "true" : "false"; }
// The helpers from here on turn a callback's arguments into one line of text. Each holds the list
// by reference, so the list must live until the write has ended; the test keeps it in its body and
// waits in RunQuiet.
DataEditManager::FlagCallback Flag(Got& g)
{
    return [&g](bool ok) { g << B(ok); };
}
DataEditManager::FlagTextCallback FlagText(Got& g)
{
    return [&g](bool ok, const QString& text) { g << B(ok) + "|" + text; };
}
// Writes the outcome as a word. "refused" stands for a reply whose result was not "Success",
// "failed" for a request that brought no usable reply.
DataEditManager::OutcomeTextCallback OutcomeText(Got& g)
{
    using O = DataEditManager::WriteOutcome;
    return [&g](O outcome, const QString& text) {
        g << QString(outcome == O::Success ? "success" : outcome == O::Refused ? "refused" : "failed") + "|" + text;
    };
}
DataEditManager::ReplyCallback<GenericResponse> Record(Got& g)
{
    return [&g](GenericResponse r) { g << r.Result + "|" + r.Message; };
}
// Notes the HTTP status and not the text. A reply cut in half still has status 200, so it arrives
// here as "error:200".
DataEditManager::ErrorCallback Failed(Got& g)
{
    return [&g](const HttpReply& r) { g << "error:" + QString::number(r.statusCode); };
}
// Only the length of the list is noted. The rows that use this serve "[]" as Data, so a 0 is
// expected for every kind of answer.
template <class List>
std::function<void(bool, List, QString)> Triple(Got& g)
{
    return
        [&g](bool ok, List list, QString message) { g << B(ok) + "|" + QString::number(list.size()) + "|" + message; };
}
// The flag tells a relinked account from a plain invitation: Data of "Account RELINKED" is heard
// as "ok:true", empty Data as "ok:false".
DataEditManager::FlagCallback Invited(Got& g)
{
    return [&g](bool relink) { g << "ok:" + B(relink); };
}
// An empty optional is written as "none". The table's message "Refused" names no addresses, so its
// rows expect "fail:none".
DataEditManager::AddressesCallback Refused(Got& g)
{
    return [&g](std::optional<QStringList> addresses) { g << "fail:" + (addresses ? addresses->join('|') : "none"); };
}

OrgInfoProgram Program(const QString& id, const QString& title)
{
    OrgInfoProgram p;
    p.Instance = id;
    p.sTitle = title;
    return p;
}

// Leaves some members unset on purpose to no effect on the call: the JSON below shows that they
// are sent all the same, such as IsOpticFlow as false, description as "" and fAnswerDuration as
// 0.0.
OrgProgramsVXe SessionMode()
{
    OrgProgramsVXe m;
    m.VXeTemplate = "t1";
    m.IsGuided = true;
    m.name = "Warm";
    m.iTargets = 3;
    m.fTrialDuration = 8;
    m.fIndexDuration = 1.5;
    return m;
}
const char* kSessionModeJson =
    R"({"VXeTemplate":"t1","IsGuided":true,"IsOpticFlow":false,"name":"Warm","description":"","iTargets":3,)"
    R"("fTrialDuration":8,"fIndexDuration":1.5,"fAnswerDuration":0.0,"fSpeedOverride":0.0})";

// SessionGroups is text that itself holds JSON. It must go out as the string "[]" in quotes and
// not as an empty array.
OrgProgramsVXPPh Phase()
{
    OrgProgramsVXPPh p;
    p.name = "Ph";
    p.SessionGroups = "[]";
    return p;
}
const char* kPhaseJson = R"({"name":"Ph","description":"","sEADId":"","SessionGroups":"[]"})";

// Sets only name and category; the other members are expected in the body as empty strings, not
// left out.
OrgProgramsVXp ProgramRecord()
{
    OrgProgramsVXp p;
    p.name = "Prog";
    p.category = "c1";
    return p;
}
const char* kProgramJson = R"({"name":"Prog","description":"","purpose":"","sEADId":"","category":"c1","VXPPh":""})";

// The city is the one difference between the two addresses in a request, so a swap of shipping and
// billing would be noticed. Members that are not set go out as null.
InvoiceAddress Address(const QString& city)
{
    InvoiceAddress a;
    a.City = city;
    a.Line1 = "1 Main St";
    return a;
}

// Both times are in UTC, so the expected text does not change with the time zone of the machine.
// The expected body formats them with the same Extensions::ToStringAPI; the rows therefore check
// which time goes where, not the format itself.
const QDateTime kFrom(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);
const QDateTime kTo(QDate(2024, 2, 3), QTime(0, 0, 0), Qt::UTC);

// Uses the fixture's own digest helper, so the expected value does not come out of the write being
// tested.
std::string Digest(const char* text) { return EditFixture::Sha1Hex(text).toStdString(); }

// The addresses write's body for Address("Oslo") and Address("Bergen").
std::string AddressesBody(bool same)
{
    // The two addresses are fixed and only the last member follows the parameter, so the two rows
    // that use this differ in nothing but that flag.
    return std::string(R"({"ShippingAddress":{"City":"Oslo","Code":null,"CompanyName":null,"ContactName":null,"Country":null,)"
                       R"("Line1":"1 Main St","Line2":null,"State":null,"Telephone":null},)"
                       R"("BillingAddress":{"City":"Bergen","Code":null,"CompanyName":null,"ContactName":null,"Country":null,)"
                       R"("Line1":"1 Main St","Line2":null,"State":null,"Telephone":null},"IsBillingSameAsShipping":)") +
           (same ? "true" : "false") + "}";
}

// Flag shapes: only the exact "Success" is a success.
const Heard kFlag{"true", "false", "false", "false"};
// After a reply the text is the reply's Message, whatever the result was; after a request error it
// is the fixed text "Something went wrong".
const Heard kFlagText{"true|Saved", "false|Saved", "false|Refused", "false|Something went wrong"};
// The reply record is handed over as it came, so a lower-case "success" is still visible to the
// caller. After a request error the caller gets a made record with the result "Fail".
const Heard kRecord{"Success|Saved", "success|Saved", "Fail|Refused", "Fail|Something went wrong"};
// For writes that take no callback. The test then only checks that the request went out and that
// nothing was heard.
const Heard kNothing{"", "", "", "", ""};

// The rows are built when the tests are registered, before a fixture exists. Nothing here may
// touch the hub or the service directly; that happens in the start functions, which run inside the
// test.
std::vector<Row> Rows()
{
    using M = DataEditManager;
    return {
        // ---- members, trainers, groups ----
        {"ActivateUsersPicked",
         [](M& m, Got& g) {
             // Activating is sent as status 0 and deactivating as 1, both in the query and in the
             // body. The status comes first in the query, so the selection suffix follows it with
             // its leading "&" kept.
             return m.ActivateUsers({{"a1", "b2"}, false, ""}, true, FlagText(g));
         },
         {{"PUT", "admin/UpdateUsersStatus", "NewCurStatus=0&Users=a1,b2&exclude=False", R"({"NewCurStatus":0})"}},
         kFlagText},
        {"DeactivateUsersAllButUnticked",
         [](M& m, Got& g) {
             // All rows are selected except c3, within the filter: the id is listed, exclude is
             // True and the filter comes last.
             return m.ActivateUsers({{"c3"}, true, "&Groups=g1"}, false, FlagText(g));
         },
         {{"PUT", "admin/UpdateUsersStatus", "NewCurStatus=1&Users=c3&exclude=True&Groups=g1",
           R"({"NewCurStatus":1})"}},
         kFlagText},
        {"CreateUserWithOrganisationDefaults",
         [](M& m, Got& g) {
             // Target 0 and duration -1 count as open, so the seeded 4 and 9 are sent. The
             // threshold is not a parameter at all and comes from the organisation, here 2.5. The
             // address stands in the JSON body, so its plus sign is not escaped.
             return m.CreateUser(true, "Ann", "Lee", "ann+1@example.org", "Secret1", "p1", "t1", "g1", "END_USER",
                                 false, true, false, 0, -1, [&g](CreatedUserData r) {
                                     // Data is optional in the reply, so it is tested before the
                                     // id is read. The served Data has the id u9, which must also
                                     // arrive with a refusal.
                                     g << r.Result + "|" + r.Message + "|" + (r.Data ? r.Data->UserId : "none");
                                 });
         },
         {{"POST", "admin/CreateUser", "",
           R"({"CurStatus":0,"Email":"ann+1@example.org","Role":"END_USER","ProgramId":"p1","GroupId":"g1",)"
           R"("FirstName":"Ann","LastName":"Lee","Password":")" +
               Digest("Secret1") +
               R"(","InvitedUserId":"t1","Target":4,"Treshold":2.5,"TrialDuration":9,)"
               R"("IsAbleToAddEndusers":false,"IsAbleToDoOpenTraining":true,"UserPackage":"","IsExternal":false})"}},
         // A request error hands over a made record with the transport's text.
         {"Success|Saved|u9", "success|Saved|u9", "Fail|Refused|u9", "Fail|?*"},
         R"({"UserId":"u9","Password":"kept-secret","DownloadUrl":""})",
         true},
        {"InviteTrainerWithOwnValues",
         [](M& m, Got& g) {
             // The form's own 3 and 7 win over the seeded 4 and 9, while the threshold is still
             // the organisation's 2.5. The false at the start makes CurStatus 1.
             return m.InviteUser(false, "bo@example.org", "p1", "t1", "g1", "ORG_ADMIN", true, false, true, 3, 7,
                                 Record(g), Failed(g));
         },
         {{"POST", "admin/InviteUser", "",
           R"({"CurStatus":1,"Email":"bo@example.org","Role":"ORG_ADMIN","ProgramId":"p1","GroupId":"g1",)"
           R"("InvitedUserId":"t1","regUrl":"https://app.example.org/activate-account",)"
           R"("loginUrl":"https://app.example.org/","Target":3,"TrialDuration":7,"Treshold":2.5,)"
           R"("IsAbleToAddEndusers":true,"IsAbleToDoOpenTraining":false,"UserPackage":"","IsExternal":true})"}},
         {"Success|Saved", "success|Saved", "Fail|Refused", "error:500", "error:200"},
         "null",
         true},
        // Open values take the organisation's defaults; active is 0.
        {"InviteMemberWithOrganisationDefaults",
         [](M& m, Got& g) {
             // Zero and -3 are both open values, so this invitation sends 4 and 9, just as
             // creating a member does.
             return m.InviteUser(true, "cy@example.org", "p2", "t2", "g2", "END_USER", false, true, false, 0, -3,
                                 Record(g), Failed(g));
         },
         {{"POST", "admin/InviteUser", "",
           R"({"CurStatus":0,"Email":"cy@example.org","Role":"END_USER","ProgramId":"p2","GroupId":"g2",)"
           R"("InvitedUserId":"t2","regUrl":"https://app.example.org/activate-account",)"
           R"("loginUrl":"https://app.example.org/","Target":4,"TrialDuration":9,"Treshold":2.5,)"
           R"("IsAbleToAddEndusers":false,"IsAbleToDoOpenTraining":true,"UserPackage":"","IsExternal":false})"}},
         {"Success|Saved", "success|Saved", "Fail|Refused", "error:500", "error:200"},
         "null",
         true},
        // Inactive is 1; the form's own values win over the organisation's.
        {"CreateInactiveTrainerWithOwnValues",
         [](M& m, Got& g) {
             // The same three flags as in the trainer invitation, in the same order: the first two
             // are sent as IsAbleToAddEndusers and IsAbleToDoOpenTraining, the third as
             // IsExternal.
             return m.CreateUser(false, "Bo", "Ng", "bo@example.org", "", "", "", "", "ORG_ADMIN", true, false, true, 7,
                                 11, [&g](CreatedUserData r) { g << r.Result + "|" + r.Message; });
         },
         {{"POST", "admin/CreateUser", "",
           R"({"CurStatus":1,"Email":"bo@example.org","Role":"ORG_ADMIN","ProgramId":"","GroupId":"",)"
           R"("FirstName":"Bo","LastName":"Ng","Password":"da39a3ee5e6b4b0d3255bfef95601890afd80709",)"
           R"("InvitedUserId":"","Target":7,"Treshold":2.5,"TrialDuration":11,)"
           R"("IsAbleToAddEndusers":true,"IsAbleToDoOpenTraining":false,"UserPackage":"","IsExternal":true})"}},
         {"Success|Saved", "success|Saved", "Fail|Refused", "Fail|?*"},
         "null",
         true},
        // A plus sign in an address must not arrive as a blank.
        {"InviteB2B2CUserEscapesTheAddress",
         [](M& m, Got& g) { return m.InviteB2B2CUser("kim+test@example.org", Record(g), Failed(g)); },
         {{"POST", "admin/InviteB2B2CUser", "email=kim%2Btest%40example.org", "{}"}},
         {"Success|Saved", "success|Saved", "Fail|Refused", "error:500", "error:200"},
         "null",
         true},
        {"EditEndUserDefaultsOpenValues",
         [](M& m, Got& g) {
             // The status is text here and goes out as the JSON string "1", whereas creating and
             // inviting send a number. The bodies are compared as parsed JSON, where "1" and 1
             // differ. The package is left out of the call and sent as "".
             return m.EditEndUser("m1", "Ann", "Lee", "ann@example.org", "1", true, 0, 0, FlagText(g));
         },
         {{"PUT", "admin/UpdateEndUser", "UserId=m1",
           R"({"FirstName":"Ann","LastName":"Lee","Email":"ann@example.org","CurStatus":"1",)"
           R"("IsAbleToDoOpenTraining":true,"UserPackage":"","Target":4,"TrialDuration":9})"}},
         kFlagText},
        {"EditEndUserKeepsItsOwnValues",
         [](M& m, Got& g) { return m.EditEndUser("m2", "Cy", "Po", "cy@example.org", "0", false, 5, 12, FlagText(g)); },
         {{"PUT", "admin/UpdateEndUser", "UserId=m2",
           R"({"FirstName":"Cy","LastName":"Po","Email":"cy@example.org","CurStatus":"0",)"
           R"("IsAbleToDoOpenTraining":false,"UserPackage":"","Target":5,"TrialDuration":12})"}},
         kFlagText},
        {"EditEndUserSendsItsPackage",
         [](M& m, Got& g) { return m.EditEndUser("m3", "Di", "Ra", "", "0", true, 5, 12, FlagText(g), "full"); },
         {{"PUT", "admin/UpdateEndUser", "UserId=m3",
           R"({"FirstName":"Di","LastName":"Ra","Email":"","CurStatus":"0",)"
           R"("IsAbleToDoOpenTraining":true,"UserPackage":"full","Target":5,"TrialDuration":12})"}},
         kFlagText},
        {"EditTrainer",
         [](M& m, Got& g) { return m.EditTrainer("t1", "Bo", "Ng", "bo@example.org", "0", true, false, FlagText(g)); },
         {{"PUT", "admin/UpdateAdminInfo", "AdminId=t1",
           R"({"FirstName":"Bo","LastName":"Ng","Email":"bo@example.org","CurStatus":"0",)"
           R"("IsAbleToAddEndusers":true,"IsAbleToDoOpenTraining":false})"}},
         kFlagText,
         "null",
         true},
        // The address change tells a refusal, whose message it shows, from a failed request.
        {"EditEndUserOutcome",
         [](M& m, Got& g) {
             // Sends the same request as EditEndUser; only the report differs. The text is filled
             // for a refusal alone: a success needs none, and after a failed request it is empty.
             // The lower-case "success" counts as a refusal with the text "Saved".
             return m.EditEndUserOutcome("m2", "Cy", "Po", "cy@example.org", "0", false, 5, 12, OutcomeText(g), "full");
         },
         {{"PUT", "admin/UpdateEndUser", "UserId=m2",
           R"({"FirstName":"Cy","LastName":"Po","Email":"cy@example.org","CurStatus":"0",)"
           R"("IsAbleToDoOpenTraining":false,"UserPackage":"full","Target":5,"TrialDuration":12})"}},
         {"success|", "refused|Saved", "refused|Refused", "failed|"}},
        {"EditTrainerOutcome",
         [](M& m, Got& g) {
             // Follows the same outcome rule as the member edit. Unlike that one, a trainer edit
             // also reads the organisation record again after any reply.
             return m.EditTrainerOutcome("t1", "Bo", "Ng", "bo@example.org", "1", false, true, OutcomeText(g));
         },
         {{"PUT", "admin/UpdateAdminInfo", "AdminId=t1",
           R"({"FirstName":"Bo","LastName":"Ng","Email":"bo@example.org","CurStatus":"1",)"
           R"("IsAbleToAddEndusers":false,"IsAbleToDoOpenTraining":true})"}},
         {"success|", "refused|Saved", "refused|Refused", "failed|"},
         "null",
         true},
        {"AssignUsersToTrainer",
         [](M& m, Got& g) {
             // The picked members go into the query and the trainer who gets them into the body,
             // under the key Admin.
             return m.AssignUsersToTrainer({{"a1"}, false, ""}, "t2", Flag(g));
         },
         {{"PUT", "admin/AssignUsersToTrainer", "Users=a1&exclude=False", R"({"Admin":"t2"})"}},
         kFlag},
        {"AssignAllFilteredUsersToGroup",
         [](M& m, Got& g) {
             // Nothing is unticked, so the id list is empty. With exclude=True that means everyone
             // the filter matches, not nobody.
             return m.AssignUsersToGroup({{}, true, "&Search=lee"}, "g2", Flag(g));
         },
         {{"PUT", "admin/AssignUsersToGroup", "Users=&exclude=True&Search=lee", R"({"Group":"g2"})"}},
         kFlag},
        // Used to report true for a "Fail" reply.
        {"DeleteUsersTellsARefusal",
         [](M& m, Got& g) {
             // A DELETE carries the whole selection in its query and has no body. The parameter is
             // "users" in lower case here, while the assignments use "Users"; the raw comparison
             // pins that spelling.
             return m.DeleteUsers({{"a1", "b2"}, false, ""}, Flag(g));
         },
         {{"DELETE", "admin/DeleteUsers", "users=a1,b2&exclude=False", ""}},
         kFlag,
         "null",
         true},
        // Used to report true for a "Fail" reply.
        {"DeleteAdminsTellsARefusal",
         [](M& m, Got& g) {
             // The filter limits the selection to one role, and t1 is the row that stays out of
             // it.
             return m.DeleteAdmins({{"t1"}, true, "&Role=ORG_ADMIN"}, Flag(g));
         },
         {{"DELETE", "admin/DeleteAdmins", "users=t1&exclude=True&Role=ORG_ADMIN", ""}},
         kFlag,
         "null",
         true},
        {"ResendInviteEmail",
         [](M& m, Got& g) { return m.ResendInviteEmail("inv1", Flag(g)); },
         {{"POST", "admin/ResendInviteEmail", "invitation=inv1", "{}"}},
         kFlag,
         "null",
         true},
        {"DeleteInvitation",
         [](M& m, Got& g) { return m.DeleteInvitation("inv1", Flag(g)); },
         {{"DELETE", "admin/DeleteInvitation", "invitation=inv1", ""}},
         kFlag,
         "null",
         true},
        {"AddGroup",
         [](M& m, Got& g) { return m.AddGroup("Blue", "Team", Flag(g)); },
         {{"POST", "admin/CreateGroup", "", R"({"Name":"Blue","Description":"Team"})"}},
         kFlag,
         "null",
         true},
        {"EditGroup",
         [](M& m, Got& g) { return m.EditGroup("g1", "Blue", "Team", Flag(g)); },
         {{"PUT", "admin/UpdateGroupInfo", "Id=g1", R"({"Name":"Blue","Description":"Team"})"}},
         kFlag,
         "null",
         true},
        {"AddGroupOutcome",
         [](M& m, Got& g) { return m.AddGroupOutcome(" Blue ", "Team", OutcomeText(g)); },
         {{"POST", "admin/CreateGroup", "", R"({"Name":" Blue ","Description":"Team"})"}},
         {"success|", "refused|Saved", "refused|Refused", "failed|"},
         "null",
         true},
        {"EditGroupOutcome",
         [](M& m, Got& g) { return m.EditGroupOutcome("g1", "Blue", "", OutcomeText(g)); },
         {{"PUT", "admin/UpdateGroupInfo", "Id=g1", R"({"Name":"Blue","Description":""})"}},
         {"success|", "refused|Saved", "refused|Refused", "failed|"},
         "null",
         true},
        {"DeleteGroups",
         [](M& m, Got& g) {
             // After a request error the made record has the result "Fail" and an empty Message,
             // unlike the operations that use kRecord.
             return m.DeleteGroups({{"g1", "g2"}, false, ""}, Record(g));
         },
         {{"DELETE", "admin/DeleteGroups", "ids=g1,g2&exclude=False", ""}},
         {"Success|Saved", "success|Saved", "Fail|Refused", "Fail|"},
         "null",
         true},
        {"GenerateOTPHandsOverTheData",
         [](M& m, Got& g) { return m.GenerateOTP("m1", FlagText(g)); },
         {{"POST", "Admin/GenerateOTP", "userid=m1", "{}"}},
         {"true|483920", "false|483920", "false|483920", "false|Something went wrong"},
         R"("483920")"},
        // A refusal without Data says why in its Message.
        {"GenerateOTPRefusedWithoutData",
         [](M& m, Got& g) { return m.GenerateOTP("m1", FlagText(g)); },
         {{"POST", "Admin/GenerateOTP", "userid=m1", "{}"}},
         {"true|", "false|Saved", "false|Refused", "false|Something went wrong"},
         R"("")"},
        {"SendNewPasswordByEmail",
         [](M& m, Got& g) { return m.SendNewPasswordByEmail("m1", FlagText(g)); },
         {{"POST", "Admin/SendNewPasswordByEmail", "userid=m1", "{}"}},
         {"true|sent", "false|sent", "false|sent", "false|Something went wrong"},
         R"("sent")"},
        // Used to leave its caller without a word after a request error.
        {"TransferOrgUsers",
         [](M& m, Got& g) {
             // Both decisions travel in one request. IsTransfer is not set on the second entry and
             // must still be sent, as false.
             PostTransferOrgUsersUser accept, decline;
             accept.Instance = "j1";
             accept.IsTransfer = true;
             decline.Instance = "j2";
             return m.TransferOrgUsers({accept, decline}, Flag(g));
         },
         {{"PUT", "Admin/TransferOrgUsers", "",
           R"({"Users":[{"Instance":"j1","IsTransfer":true},{"Instance":"j2","IsTransfer":false}]})"}},
         kFlag},
        {"ExportDataCarriesTheSelectionInItsBody",
         [](M& m, Got& g) {
             // The ids and the select-all flag go into the body as Items and Exclude, and only the
             // filter joins Order in the query. "Users" picks the path admin/ExportUsers. Of the
             // two flags, the first is ExportQuestionnaire and the second ExportSessions.
             return m.ExportData("Users", {{"a1", "b2"}, true, "&Groups=g1"}, kFrom, kTo, true, false, {"q1", "q2"},
                                 "LastName", Record(g));
         },
         {{"POST", "admin/ExportUsers", "Order=LastName&Groups=g1",
           R"({"ExportSessions":false,"ExportQuestionnaire":true,"Questionnaires":"q1,q2","Items":"a1,b2","DateFrom":")" +
               Extensions::ToStringAPI(kFrom).toStdString() + R"(","DateTo":")" +
               Extensions::ToStringAPI(kTo).toStdString() + R"(","Exclude":true})"}},
         {"Success|Saved", "success|Saved", "Fail|Refused", "Fail|"}},

        // ---- own account, sub-accounts, organisation ----
        {"EditUserShowsItsOwnError",
         [](M& m, Got& g) {
             // A failed request is told through the record's own message, so this row expects no
             // generic toast; the last false in the entry says so.
             UserInfo info;
             info.sEmail = "ann@example.org";
             info.Gender = "F";
             info.DOB = "1990-01-01";
             info.Purpose = "focus";
             info.sFirstName = "Ann";
             info.sLastName = "Lee";
             return m.EditUser(info, Record(g));
         },
         {{"PUT", "Account/PutUserInfo", "",
           R"({"Email":"ann@example.org","Gender":"F","DOB":"1990-01-01","Purpose":"focus","FirstName":"Ann","LastName":"Lee"})"}},
         {"Success|Saved", "success|Saved", "Fail|Refused", "Fail|There was an error while updating your profile"},
         "null",
         false,
         false},
        {"EditPasswordSendsDigests",
         [](M& m, Got& g) { return m.EditPassword("old1", "new1", true, FlagText(g)); },
         {{"PUT", "Account/updatepassword", "",
           R"({"Password":")" + Digest("new1") + R"(","OldPassword":")" + Digest("old1") +
               R"(","CheckCurrentPassword":true})"}},
         kFlagText},
        {"EditPasswordWithEmptyCurrentPassword",
         [](M& m, Got& g) { return m.EditPassword("", "new1", false, FlagText(g)); },
         {{"PUT", "Account/updatepassword", "",
           R"({"Password":")" + Digest("new1") +
               R"(","OldPassword":"da65b2d789c8e4755ffccaefdd482ef14ac16e40","CheckCurrentPassword":false})"}},
         kFlagText},
        {"AcceptTermsAndConditions",
         [](M& m, Got& g) { return m.AcceptTermsAndConditions(Flag(g)); },
         {{"PUT", "account/AcceptTerms", "value=true", "{}"}},
         kFlag},
        // Used to claim the picture was saved although nothing is sent.
        {"EditUserPictureSendsNothingAndSaysSo",
         [](M& m, Got& g) { return m.EditUserPicture(QByteArray("png"), Flag(g)); },
         {},
         {"false", "false", "false", "false", "false"},
         "null",
         false,
         false},
        {"EditOrgPictureSendsNothingAndSaysSo",
         [](M& m, Got& g) { return m.EditOrgPicture(QByteArray("png"), Flag(g)); },
         {},
         {"false", "false", "false", "false", "false"},
         "null",
         false,
         false},
        // Used to leave its caller without a word after a request error.
        {"EditAddressInfo",
         [](M& m, Got& g) { return m.EditAddressInfo(Address("Oslo"), Address("Bergen"), false, Record(g)); },
         {{"PUT", "admin/UpdateBillingShippingAddresses", "",
           AddressesBody(false)}},
         kRecord},
        // The same request; a failed one is told apart, as the runner has already toasted it.
        {"EditAddressInfoOutcome",
         [](M& m, Got& g) { return m.EditAddressInfoOutcome(Address("Oslo"), Address("Bergen"), true, OutcomeText(g)); },
         {{"PUT", "admin/UpdateBillingShippingAddresses", "",
           AddressesBody(true)}},
         {"success|", "refused|Saved", "refused|Refused", "failed|"}},
        {"EditOrgInformation",
         [](M& m, Got& g) { return m.EditOrgInformation("Acme", "g1", "p1", 3, 1.5f, 8, true, Flag(g)); },
         {{"PUT", "admin/UpdateOrgInfo", "",
           R"({"OrgName":"Acme","DefaultVXpInstance":"p1","DefaultGroupId":"g1","DefaultTarget":3,)"
           R"("DefaultThreshold":1.5,"DefaultTrialDuration":8,"IsOptInLeaderboard":true})"}},
         kFlag,
         "null",
         true},
        {"InviteSubAccountRelinks",
         [](M& m, Got& g) { return m.InviteSubAccount("kid+1@example.org", Invited(g), Refused(g)); },
         {{"POST", "Account/InviteSubAccounts", "emails=kid%2B1%40example.org", "{}"}},
         {"ok:true", "fail:none", "fail:none", "fail:none"},
         R"("Account RELINKED")"},
        // Each address escaped, the commas between them kept.
        {"InviteSubAccountsEscapesEachAddress",
         [](M& m, Got& g) {
             // Each address is escaped before they are joined, so the "&" in the second one
             // becomes %26 and the comma between the two stays a separator.
             return m.InviteSubAccounts({"a@x.org", "b&c@y.org"}, Invited(g), Refused(g));
         },
         {{"POST", "Account/InviteSubAccounts", "emails=a%40x.org,b%26c%40y.org", "{}"}},
         {"ok:false", "fail:none", "fail:none", "fail:none"},
         R"("")"},
        {"ResendSubAccountInvitation",
         [](M& m, Got& g) { return m.ResendSubAccountInvitation("kid+1@example.org", Flag(g)); },
         {{"POST", "Account/ResendSubAccountInvitation", "email=kid%2B1%40example.org", "{}"}},
         kFlag},
        {"DeleteSubAccountInvitation",
         [](M& m, Got& g) { return m.DeleteSubAccountInvitation("kid+1@example.org", Flag(g)); },
         {{"POST", "Account/DeleteSubAccountInvitation", "email=kid%2B1%40example.org", "{}"}},
         kFlag},
        {"SetSubAccountReminderAsSeen",
         [](M& m, Got&) { return m.SetSubAccountReminderAsSeen(); },
         {{"POST", "Account/SetSubAccountReminderAsSeen", "", "{}"}},
         kNothing},

        // ---- programs, session modes, questionnaires ----
        {"EditMyTrainingSendsQueueAndGroup",
         [](M& m, Got& g) {
             // One call makes two requests, both for the signed-in user owner-1, yet the caller
             // hears a single flag. Ids and titles are trimmed: " p1 " with " Basic " is sent as
             // p1 and Basic.
             return m.EditMyTraining(QString("g1"), {Program(" p1 ", " Basic "), Program("p2", "Pro")}, Flag(g));
         },
         {{"PUT", "admin/AssignProgramToUser", "User=owner-1",
           R"({"ProgramSequence":[{"Id":"p1","Program":"Basic","Sequence":1},{"Id":"p2","Program":"Pro","Sequence":2}]})"},
          {"PUT", "admin/AssignUsersToGroup", "Users=owner-1", R"({"Group":"g1"})"}},
         kFlag},
        {"EditMyTrainingWithoutGroup",
         [](M& m, Got& g) { return m.EditMyTraining(std::nullopt, {}, Flag(g)); },
         {{"PUT", "admin/AssignProgramToUser", "User=owner-1", R"({"ProgramSequence":[]})"}},
         kFlag},
        {"SetProgramsOfUser",
         [](M& m, Got& g) { return m.SetProgramsOfUser("m1", {Program("p1", "Basic")}, Flag(g)); },
         {{"PUT", "admin/AssignProgramToUser", "User=m1",
           R"({"ProgramSequence":[{"Id":"p1","Program":"Basic","Sequence":1}]})"}},
         kFlag},
        {"AddProgramToUsers",
         [](M& m, Got& g) {
             // A program added to many members is sent with Sequence 0, whereas the entries of a
             // whole queue are numbered from 1.
             return m.AddProgramToUsers({{"a1"}, false, ""}, Program(" p3 ", " Mix "), Flag(g));
         },
         {{"PUT", "admin/AssignProgramToUsers", "Users=a1&exclude=False",
           R"({"ProgramSequence":[{"Id":"p3","Program":"Mix","Sequence":0}]})"}},
         kFlag},
        {"SkipToProgram",
         [](M& m, Got& g) { return m.SkipToProgram("m1", Flag(g)); },
         {{"PUT", "admin/UpdateProgramCounter", "user=m1", "{}"}},
         kFlag},
        {"DeleteProgram",
         [](M& m, Got& g) {
             // The optional is empty only when no usable reply came. A refusal still hands over
             // its record with the user list, which is why "Fail" is heard with a count of 1.
             return m.DeleteProgram("p1", [&g](std::optional<DeleteResultArchiveProgram> r) {
                 g << (r ? r->Result + "|" + r->Message + "|" + QString::number(r->Data ? r->Data->Users.size() : 0)
                         : QString("none"));
             });
         },
         {{"DELETE", "programs/ArchiveProgram", "instance=p1", ""}},
         {"Success|Saved|1", "success|Saved|1", "Fail|Refused|1", "none"},
         R"({"Users":[{"Instance":"u1","FullName":"Ann Lee"}]})"},
        {"RestoreProgram",
         [](M& m, Got& g) {
             // The restored data is passed on with a refusal too, so only the flag tells whether
             // the program was restored. The row counts the VXe entries, one in the served Data.
             return m.RestoreProgram("p1",
                                     [&g](bool ok, std::optional<OrgProgramsRestoreResponseData> d, QString text) {
                                         g << B(ok) + "|" + (d ? QString::number(d->VXe.size()) : "none") + "|" + text;
                                     });
         },
         {{"PUT", "programs/RestoreProgram", "instance=p1", "{}"}},
         {"true|1|Saved", "false|1|Saved", "false|1|Refused", "false|none|Something went wrong"},
         R"({"VXe":["e1"],"EAD":[]})"},
        // Three blanks are no id: a new session mode.
        {"ProgramsVXeNew",
         [](M& m, Got& g) {
             // The id is judged after trimming. Without one the write is a PUT with no query,
             // which is the new-entry form.
             return m.ProgramsVXe(SessionMode(), "   ", Triple<std::vector<GetOrgProgramsResponseVXe>>(g));
         },
         {{"PUT", "Programs/VXe", "", kSessionModeJson}},
         {"true|0|Saved", "false|0|Saved", "false|0|Refused",
          "false|0|Error saving the session type. Please try again later."},
         "[]"},
        {"ProgramsVXeExisting",
         [](M& m, Got& g) {
             // A real id switches the verb to POST and adds it as the instance. The body is the
             // same as for a new entry.
             return m.ProgramsVXe(SessionMode(), "e7", Triple<std::vector<GetOrgProgramsResponseVXe>>(g));
         },
         {{"POST", "Programs/VXe", "instance=e7", kSessionModeJson}},
         {"true|0|Saved", "false|0|Saved", "false|0|Refused",
          "false|0|Error saving the session type. Please try again later."},
         "[]"},
        {"DeleteProgramsVXe",
         [](M& m, Got& g) {
             // This callback has no text, so a refusal and a failed request are both heard as
             // "false|0" here.
             return m.DeleteProgramsVXe("e7", [&g](bool ok, std::vector<GetOrgProgramsResponseVXe> list) {
                 g << B(ok) + "|" + QString::number(list.size());
             });
         },
         {{"DELETE", "Programs/VXe", "instance=e7", ""}},
         {"true|0", "false|0", "false|0", "false|0"},
         "[]"},
        {"ProgramsVXPPhNew",
         [](M& m, Got& g) { return m.ProgramsVXPPh(Phase(), "", Triple<std::vector<GetOrgProgramsResponseVXPPh>>(g)); },
         {{"PUT", "Programs/VXPPh", "", kPhaseJson}},
         {"true|0|Saved", "false|0|Saved", "false|0|Refused",
          "false|0|Error saving the phase. Please try again later."},
         "[]"},
        {"ProgramsVXPPhExisting",
         [](M& m, Got& g) {
             // Phases follow the same rule as session modes: PUT without an id, POST with one.
             // Only the path and the error text differ.
             return m.ProgramsVXPPh(Phase(), "ph2", Triple<std::vector<GetOrgProgramsResponseVXPPh>>(g));
         },
         {{"POST", "Programs/VXPPh", "instance=ph2", kPhaseJson}},
         {"true|0|Saved", "false|0|Saved", "false|0|Refused",
          "false|0|Error saving the phase. Please try again later."},
         "[]"},
        {"ProgramsVXpNew",
         [](M& m, Got& g) {
             // The whole response is handed over, not just its list. Its Result keeps the
             // service's spelling, so "success" can be seen beside a false flag; "none" means that
             // there was no response to hand over.
             return m.ProgramsVXp(ProgramRecord(), "",
                                  [&g](bool ok, std::optional<GetOrgProgramsResponse> r, QString t) {
                                      g << B(ok) + "|" + (r ? r->Result : "none") + "|" + t;
                                  });
         },
         {{"PUT", "Programs/VXp", "", kProgramJson}},
         {"true|Success|Saved", "false|success|Saved", "false|Fail|Refused",
          "false|none|Error saving the program. Please try again later."}},
        {"ProgramsVXpExisting",
         [](M& m, Got& g) {
             // With the id p9 the same record goes out as a POST. What the caller hears is the
             // same as for a new program.
             return m.ProgramsVXp(ProgramRecord(), "p9",
                                  [&g](bool ok, std::optional<GetOrgProgramsResponse> r, QString t) {
                                      g << B(ok) + "|" + (r ? r->Result : "none") + "|" + t;
                                  });
         },
         {{"POST", "Programs/VXp", "instance=p9", kProgramJson}},
         {"true|Success|Saved", "false|success|Saved", "false|Fail|Refused",
          "false|none|Error saving the program. Please try again later."}},
        {"EditVXpProperties",
         [](M& m, Got& g) { return m.EditVXpProperties(ProgramRecord(), "p9", Flag(g)); },
         {{"PUT", "Programs/EditVXpProperties", "instance=p9", kProgramJson}},
         kFlag},
        {"DeleteEAD",
         [](M& m, Got& g) { return m.DeleteEAD("q1", Flag(g)); },
         {{"DELETE", "Programs/DeleteEAD", "instance=q1", ""}},
         kFlag},

        // ---- stored session, display, leaderboard, tours, weekly goal ----
        {"SetUserVXoSessionEncrypted",
         [](M& m, Got& g) { return m.SetUserVXoSessionEncrypted("ZW5jaXBoZXJlZA==", Flag(g)); },
         {{"POST", "EndUser/SetUserVXoSessionEncrypted", "", R"({"EncryptedSessionData":"ZW5jaXBoZXJlZA=="})"}},
         kFlag},
        {"EditUserAnaglyphPresetShowsItsOwnError",
         [](M& m, Got& g) { return m.EditUserAnaglyphPreset("RedCyan", Record(g)); },
         {{"PUT", "Account/PutUserRenderingSettings", "", R"({"AnaglyphPreset":"RedCyan"})"}},
         {"Success|Saved", "success|Saved", "Fail|Refused", "Fail|There was an error while saving your settings."},
         "null",
         false,
         false},
        {"SetLeaderboardState",
         [](M& m, Got& g) { return m.SetLeaderboardState("show_expand", Flag(g)); },
         {{"PUT", "account/SetLeaderboardState", "state=show_expand", "{}"}},
         kFlag},
        {"SetIsOptInLeaderboard",
         [](M& m, Got& g) { return m.SetIsOptInLeaderboard(true, Flag(g)); },
         {{"PUT", "admin/SetIsOptInLeaderboard", "value=True", "{}"}},
         kFlag},
        {"SetIsOptOutLeaderboard",
         [](M& m, Got& g) { return m.SetIsOptInLeaderboard(false, Flag(g)); },
         {{"PUT", "admin/SetIsOptInLeaderboard", "value=False", "{}"}},
         kFlag},
        {"SetOnboardingSequenceAsSeen",
         [](M& m, Got&) { return m.SetOnboardingSequenceAsSeen("s1"); },
         {{"POST", "Account/SetOnboardingSequenceAsSeen", "sequenceId=s1", "{}"}},
         kNothing},
        {"SetOnboardingSequenceAsSeenEscapesTheId",
         [](M& m, Got&) { return m.SetOnboardingSequenceAsSeen(QStringLiteral("tour+1 \u00e9&x=y")); },
         {{"POST", "Account/SetOnboardingSequenceAsSeen", "sequenceId=tour%2B1%20%C3%A9%26x%3Dy", "{}"}},
         kNothing},
        {"ClearAllOnboardingSequencesCompletesOnAnyReply",
         [](M& m, Got& g) { return m.ClearAllOnboardingSequences([&g] { g << "done"; }); },
         {{"POST", "Account/ClearAllOnboardingSequences", "", "{}"}},
         {"done", "done", "done", "", ""}},
        {"ClearAllOnboardingSequencesTellsWhenNoReplyCame",
         [](M& m, Got& g) {
             // The second callback takes the cases in which the first stays silent. A cut reply
             // counts as no reply too, so both error kinds are heard here, while the row above
             // expects silence for them.
             return m.ClearAllOnboardingSequences([&g] { g << "done"; }, [&g](const HttpReply&) { g << "no reply"; });
         },
         {{"POST", "Account/ClearAllOnboardingSequences", "", "{}"}},
         {"done", "done", "done", "no reply", "no reply"}},
        {"SetWeeklyGoalTotal",
         [](M& m, Got&) { return m.SetWeeklyGoalTotal(3); },
         {{"POST", "Account/SetWeeklyGoalTotal", "weeklyGoalTotal=3", "{}"}},
         kNothing},
        {"SetWeeklyGoalTotalNegative",
         [](M& m, Got&) { return m.SetWeeklyGoalTotal(-1); },
         {{"POST", "Account/SetWeeklyGoalTotal", "weeklyGoalTotal=-1", "{}"}},
         kNothing},
        {"ResetWeeklyGoal",
         [](M& m, Got&) { return m.ResetWeeklyGoal(); },
         {{"POST", "Account/ResetWeeklyGoal", "", "{}"}},
         kNothing},
    };
}

// The five answers each operation is tried with. LowerSuccess is there because results are
// compared exactly: a "success" must not pass for a "Success".
enum class Answer { Success, LowerSuccess, Fail, Error, Malformed };

struct Kind {
    Answer answer;
    const char* name;
};
const Kind kKinds[] = {{Answer::Success, "Success"},
                       {Answer::LowerSuccess, "success"},
                       {Answer::Fail, "Fail"},
                       {Answer::Error, "HTTP 500"},
                       {Answer::Malformed, "cut reply"}};

// Picks the text that belongs to the answer. For a cut reply "=error" is replaced by the error
// text, while an empty string stays empty and means that no callback may come.
std::string Expected(const Heard& h, Answer answer)
{
    switch (answer) {
    case Answer::Success: return h.success;
    case Answer::LowerSuccess: return h.lowerSuccess;
    case Answer::Fail: return h.fail;
    case Answer::Error: return h.error;
    case Answer::Malformed: return h.malformed == "=error" ? h.error : h.malformed;
    }
    // The switch names every value of the enum, so this is reached only by a number outside it.
    return {};
}

// "?*" stands for any non-empty rest, "*" for any rest.
bool Matches(const std::string& expected, const std::string& got)
{
    // Only the ending "?*" is special; any other text must be equal in full. "Fail|?*" leaves the
    // head "Fail|", so "Fail|timeout" matches, while "Fail|" alone does not because it is no
    // longer than the head.
    if (expected.size() >= 2 && expected.ends_with("?*")) {
        const std::string head = expected.substr(0, expected.size() - 2);
        return got.size() > head.size() && got.starts_with(head);
    }
    return expected == got;
}

// Brings a body into one layout so that spacing does not decide the comparison.
std::string NormalBody(const std::string& body)
{
    // An empty body is kept apart from "{}": a DELETE sends no body, while a POST or PUT without
    // values sends an empty object.
    if (body.empty()) return body;
    // The last argument turns exceptions off, so text that is not JSON comes back as a discarded
    // value.
    const Json parsed = Json::parse(body, nullptr, false);
    // Broken JSON gets a marker in front, so it cannot equal a valid expected body and the failure
    // shows the raw text.
    return parsed.is_discarded() ? "<not JSON> " + body : parsed.dump();
}

class WriteOperations : public EditFixture, public ::testing::WithParamInterface<Row> {};

TEST_P(WriteOperations, SendAndCallBack)
{
    const Row& row = GetParam();
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // Seeded again for every kind, because a reload during the previous kind may have replaced
        // the record whose 4, 9 and 2.5 the expected bodies contain.
        SeedOrganisation();
        service.ClearFaults();
        // The log, the toasts and the faults are cleared together; the counts below would
        // otherwise include the kind before.
        service.Log().Clear();
        toasts.clear();
        const std::string result = kind.answer == Answer::Fail           ? "Fail"
                                   : kind.answer == Answer::LowerSuccess ? "success"
                                                                         : "Success";
        // The row's Data is served with a refusal as well, since several operations hand it over
        // then too.
        ServeAll(Envelope(result, kind.answer == Answer::Fail ? "Refused" : "Saved", row.data));
        // The two faults apply to every path below "/api/". The requests are logged all the same,
        // so the checks of what was sent hold for failed answers too.
        if (kind.answer == Answer::Error)
            service.SetFault(RouteKey::Prefix("*", "/api/"), Fault::Status(500, R"({"Message":"boom"})"));
        if (kind.answer == Answer::Malformed) service.SetFault(RouteKey::Prefix("*", "/api/"), Fault::Malformed());

        Got got;
        ASSERT_TRUE(RunQuiet(row.start(Hub(), got)));
        StepFrames(2);  // nothing further may follow

        std::vector<RecordedRequest> writes = Writes();
        // EditMyTraining sends two requests whose order of arrival is not part of the expectation.
        // Both lists are sorted by path, and no entry uses the same path twice, so the pairs are
        // unambiguous.
        std::sort(writes.begin(), writes.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
        auto sent = row.sent;
        std::sort(sent.begin(), sent.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
        // Must stop the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(writes.size(), sent.size());
        for (size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(writes[i].verb, sent[i].verb);
            EXPECT_EQ(writes[i].path, ApiPath(sent[i].path));
            EXPECT_EQ(writes[i].rawQuery, sent[i].query);
            EXPECT_EQ(NormalBody(writes[i].body), NormalBody(sent[i].body));
            // Every write has to carry the token of the signed-in owner.
            EXPECT_EQ(writes[i].Header("Authorization"), "Bearer owner-token");
        }

        const std::string expected = Expected(row.heard, kind.answer);
        // An empty expectation means that no callback may come at all; it does not mean a callback
        // with empty text.
        if (expected.empty()) {
            EXPECT_TRUE(got.isEmpty()) << got.join(", ").toStdString();
        } else {
            // Exactly one entry, so a callback that is called twice fails even if it says the same
            // both times.
            ASSERT_EQ(got.size(), 1) << got.join(", ").toStdString();
            EXPECT_TRUE(Matches(expected, got[0].toStdString()))
                << "expected " << expected << ", got " << got[0].toStdString();
        }
        // A refusal counts as a reply, so operations that reload do so after "Fail" too.
        const bool replied = kind.answer != Answer::Error && kind.answer != Answer::Malformed;
        // The && binds before the ?:, so one reload is expected only if the row asks for it and a
        // reply came.
        EXPECT_EQ(Reloads(), row.reloads && replied ? 1u : 0u);
        // Generic toasts are counted for the 500 alone. For the other answers, the cut reply among
        // them, the row states no expectation.
        if (kind.answer == Answer::Error) {
            EXPECT_EQ(GenericToasts(), row.toastOnError ? 1u : 0u);
        }
    }
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Edit, WriteOperations, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
