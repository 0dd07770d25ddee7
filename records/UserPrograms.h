/*
 * Models a tree: the reply wraps a ProgramInfo, whose programs hold phases, whose phases hold
 * session groups, whose groups hold the exercises. Each level owns its children by value, so
 * copying a program copies everything below it. Totals and progress are plain stored fields, and
 * nothing here derives them from the children.
 */
#pragma once
// The trainee's assigned programs with progress, as "Account/GetUserPrograms" returns them.
#include "records/EAD.h"
#include "records/Envelopes.h"
#include "records/ExerciseRecords.h"

#include <optional>
#include <vector>

struct SessionGroup {
    int iSequence = 0;
    QString Instance;
    int iNumSessions = 0;
    int iSessioncompleted = 0;
    // Empty when the group has no questionnaire, so test it before reading.
    std::optional<EAD> sEADId;  // a questionnaire object despite its name
    std::vector<VXe> aVXe;
    APP_FIELDS(iSequence, Instance, iNumSessions, iSessioncompleted, sEADId, aVXe)
};

struct Phase {
    int iSequence = 0;
    QString Instance;
    QString sTitle;
    QString sSDesc;
    QString sLDesc;
    QString sIconPath;
    int iSessionsTotal = 0;
    int iSessionsComplete = 0;
    std::vector<SessionGroup> SessionGroups;
    APP_FIELDS(iSequence, Instance, sTitle, sSDesc, sLDesc, sIconPath, iSessionsTotal, iSessionsComplete, SessionGroups)
};

struct Program {
    int iSequence = 0;
    QString Instance;
    QString sTitle;
    QString sSDesc;
    QString sLDesc;
    QString sIconPath;
    int iNumPhases = 0;
    int iNumSessions = 0;
    float fPercentage = 0;
    std::vector<Phase> Phases;
    APP_FIELDS(iSequence, Instance, sTitle, sSDesc, sLDesc, sIconPath, iNumPhases, iNumSessions, fPercentage, Phases)
};

struct ProgramInfo {
    std::vector<Program> Programs;
    APP_FIELDS(Programs)
};

// The optional keeps a reply without data apart from one with an empty program list.
struct UserProgramInfo : ServiceReply<std::optional<ProgramInfo>> {};

APP_JSON_DECLARE(SessionGroup, Phase, Program, ProgramInfo, UserProgramInfo)
