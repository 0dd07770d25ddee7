#pragma once
// The organisation's program catalogue of "Programs/GetOrgPrograms": programs, phases,
// session modes, questionnaires and purposes. Texts start as "" rather than none: the
// designer sends these records back inside its phase structure, where an unset text goes
// out as "".
#include "records/EAD.h"
#include "records/Envelopes.h"
#include "records/MultiLanguageText.h"

#include <optional>
#include <vector>

struct GetOrgProgramsResponseVXP {
    QString Instance = QStringLiteral("");
    QString sTitle = QStringLiteral("");
    QString sLDesc = QStringLiteral("");
    QString CreatedOn = QStringLiteral("");
    QString sEADId = QStringLiteral("");
    QString Purpose = QStringLiteral("");  // a purpose's Instance, or the text typed for "Other"
    std::vector<QString> VXPPh;            // phase Instances in program order
    bool IsDefault = false;
    bool bDeleted = false;
    QString AdminName = QStringLiteral("");
    QString Category = QStringLiteral("");
    APP_FIELDS(Instance, sTitle, sLDesc, CreatedOn, sEADId, Purpose, VXPPh, IsDefault, bDeleted, AdminName, Category)
};

// One session slot of a phase.
struct GetOrgProgramsResponseVXPPhGroups {
    int Seq = 0;
    int NumSessions = 0;
    QString sEADId = QStringLiteral("");
    QString Option1 = QStringLiteral("");
    QString Option2 = QStringLiteral("");
    QString Option3 = QStringLiteral("");
    APP_FIELDS(Seq, NumSessions, sEADId, Option1, Option2, Option3)
};

struct GetOrgProgramsResponseVXPPh {
    QString Instance = QStringLiteral("");
    QString sTitle = QStringLiteral("");
    QString sLDesc = QStringLiteral("");
    QString sEADId = QStringLiteral("");
    std::vector<GetOrgProgramsResponseVXPPhGroups> SessionGroups;
    APP_FIELDS(Instance, sTitle, sLDesc, sEADId, SessionGroups)
};

// A session mode as the catalogue holds it; several numbers travel as text here.
struct GetOrgProgramsResponseVXe {
    QString Instance = QStringLiteral("");
    QString CreatedOn = QStringLiteral("");
    QString sTitle = QStringLiteral("");
    QString sLDesc = QStringLiteral("");
    QString fTrialDuration = QStringLiteral("");  // whole seconds as text
    QString iTargets = QStringLiteral("");
    QString iTrials = QStringLiteral("");
    QString VXeTemplate = QStringLiteral("");
    QString sTrialMode = QStringLiteral("");  // starting with "fixed" (any case): a fixed mode
    bool IsDefault = false;
    bool bOpticFlow = false;
    QString bDeleted = QStringLiteral("");  // "1" deleted, "0" live
    bool IsHiddenInBuilder = false;
    float fAnswerDuration = 0;
    float fIndexDuration = 0;
    float fSpeedOverride = 0;
    std::vector<QString> UsedInVXp;
    APP_FIELDS(Instance, CreatedOn, sTitle, sLDesc, fTrialDuration, iTargets, iTrials, VXeTemplate, sTrialMode,
               IsDefault, bOpticFlow, bDeleted, IsHiddenInBuilder, fAnswerDuration, fIndexDuration, fSpeedOverride,
               UsedInVXp)
};

struct GetOrgProgramsResponseEAD {
    QString Instance = QStringLiteral("");
    QString CreatedOn = QStringLiteral("");
    bool IsDefault = false;
    bool bDeleted = false;
    std::optional<MultiLanguageText> Title;
    std::vector<EADItem> Preitems;
    std::vector<EADItem> Postitems;
    std::vector<QString> UsedInVXp;
    APP_FIELDS(Instance, CreatedOn, IsDefault, bDeleted, Title, Preitems, Postitems, UsedInVXp)
};

struct GetOrgProgramsResponsePurposes {
    QString Instance = QStringLiteral("");
    QString Title = QStringLiteral("");
    QString Desc = QStringLiteral("");
    APP_FIELDS(Instance, Title, Desc)
};

struct GetOrgProgramsResponseData {
    QString NewVXpInstance = QStringLiteral("");  // set by a program save
    std::vector<GetOrgProgramsResponseEAD> EAD;
    std::vector<GetOrgProgramsResponseEAD> EADPreset;
    std::vector<GetOrgProgramsResponseVXe> VXe;
    std::vector<GetOrgProgramsResponseVXe> VXePreset;
    std::vector<GetOrgProgramsResponseVXPPh> VXPPh;
    std::vector<GetOrgProgramsResponseVXPPh> VXPPhPreset;
    std::vector<GetOrgProgramsResponseVXP> VXp;
    std::vector<GetOrgProgramsResponsePurposes> Purposes;
    APP_FIELDS(NewVXpInstance, EAD, EADPreset, VXe, VXePreset, VXPPh, VXPPhPreset, VXp, Purposes)
};

// Reply of "Programs/GetOrgPrograms" and of a program save.
struct GetOrgProgramsResponse : ServiceReply<std::optional<GetOrgProgramsResponseData>> {};

APP_JSON_DECLARE(GetOrgProgramsResponseVXP, GetOrgProgramsResponseVXPPhGroups, GetOrgProgramsResponseVXPPh,
                 GetOrgProgramsResponseVXe, GetOrgProgramsResponseEAD, GetOrgProgramsResponsePurposes,
                 GetOrgProgramsResponseData, GetOrgProgramsResponse)
