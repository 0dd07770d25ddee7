#pragma once
// Request bodies and replies of the program, phase, session-mode and queue writes, and the
// member queue read.
#include "records/Envelopes.h"
#include "records/ProgramCatalogue.h"
#include "records/UserInfo.h"

#include <optional>
#include <vector>

struct PutAssignProgramToUserSequence {
    QString Id;        // program Instance, trimmed
    QString Program;   // program title, trimmed
    int Sequence = 0;  // 1-based queue position; 0 when one program goes to many members
    APP_FIELDS(Id, Program, Sequence)
};

struct PutAssignProgramToUser {
    std::vector<PutAssignProgramToUserSequence> ProgramSequence;
    APP_FIELDS(ProgramSequence)
};

// Body of a session-mode save, sent whole. Texts go out as "" when the editor leaves them.
struct OrgProgramsVXe {
    QString VXeTemplate = QStringLiteral("");
    bool IsGuided = false;  // adaptive rather than fixed
    bool IsOpticFlow = false;
    QString name = QStringLiteral("");
    QString description = QStringLiteral("");
    int iTargets = 0;
    int fTrialDuration = 0;  // whole seconds
    double fIndexDuration = 0;
    double fAnswerDuration = 0;
    double fSpeedOverride = 0;
    APP_FIELDS(VXeTemplate, IsGuided, IsOpticFlow, name, description, iTargets, fTrialDuration, fIndexDuration,
               fAnswerDuration, fSpeedOverride)
};

// A group of the older phase editor.
struct OrgProgramsVXPPhGroups {
    int NumSessions = 0;
    QString Option1 = QStringLiteral("");
    QString Option2 = QStringLiteral("");
    QString Option3 = QStringLiteral("");
    APP_FIELDS(NumSessions, Option1, Option2, Option3)
};

struct OrgProgramsVXPPh {
    QString name = QStringLiteral("");
    QString description = QStringLiteral("");
    QString sEADId = QStringLiteral("");
    QString SessionGroups = QStringLiteral("");  // JSON text of a list of OrgProgramsVXPPhGroups
    APP_FIELDS(name, description, sEADId, SessionGroups)
};

// Body of a program save and of a rename (which leaves all but name and description "").
struct OrgProgramsVXp {
    QString name = QStringLiteral("");
    QString description = QStringLiteral("");
    QString purpose = QStringLiteral("");
    QString sEADId = QStringLiteral("");
    QString category = QStringLiteral("");
    QString VXPPh = QStringLiteral("");  // the phase structure as JSON text
    APP_FIELDS(name, description, purpose, sEADId, category, VXPPh)
};

struct OrgProgramsVXpResponse : ServiceReply<std::vector<GetOrgProgramsResponseVXP>> {};
struct OrgProgramsVXeResponse : ServiceReply<std::vector<GetOrgProgramsResponseVXe>> {};
struct OrgProgramsVXPPhResponse : ServiceReply<std::vector<GetOrgProgramsResponseVXPPh>> {};

struct OrgProgramsRestoreResponseData {
    std::vector<QString> VXe;  // session modes brought back
    std::vector<QString> EAD;  // questionnaires brought back
    APP_FIELDS(VXe, EAD)
};

struct OrgProgramsRestoreResponse : ServiceReply<std::optional<OrgProgramsRestoreResponseData>> {};

// The users whose queue still holds a program that could not be archived.
struct DeleteResultArchiveProgramUser {
    struct User {
        QString Instance;
        QString FullName;
        APP_FIELDS(Instance, FullName)
    };
    std::vector<User> Users;
    APP_FIELDS(Users)
};

struct DeleteResultArchiveProgram : ServiceReply<std::optional<DeleteResultArchiveProgramUser>> {};

struct OrgUserProgramsData {
    std::vector<OrgVXP> VXPs;  // queue order
    int iCurVXp = 0;           // 1-based; 0 when none is current
    APP_FIELDS(VXPs, iCurVXp)
};

// Reply of "admin/GetUserVXps&userId=".
struct OrgUserPrograms : ServiceReply<std::optional<OrgUserProgramsData>> {};

APP_JSON_DECLARE(PutAssignProgramToUserSequence, PutAssignProgramToUser, OrgProgramsVXe, OrgProgramsVXPPhGroups,
                 OrgProgramsVXPPh, OrgProgramsVXp, OrgProgramsVXpResponse, OrgProgramsVXeResponse,
                 OrgProgramsVXPPhResponse, OrgProgramsRestoreResponseData, OrgProgramsRestoreResponse,
                 DeleteResultArchiveProgramUser, DeleteResultArchiveProgram, OrgUserProgramsData, OrgUserPrograms)
