#pragma once
// The result of one questionnaire level of a session. Answers and VXTA hold flat JSON
// objects as text.
#include "records/JsonMapping.h"

struct EADResults {
    QString Instance = QStringLiteral("");
    QString Title = QStringLiteral("");
    QString Date = QStringLiteral("");  // service date text
    QString SessionId = QStringLiteral("");
    QString TrialId = QStringLiteral("");
    int DataType = 0;
    QString VXP = QStringLiteral("");
    QString VXPPH = QStringLiteral("");
    QString VXSG = QStringLiteral("");
    QString VXE = QStringLiteral("");
    QString Answers = QStringLiteral("");
    QString VXTA = QStringLiteral("");
    APP_FIELDS(Instance, Title, Date, SessionId, TrialId, DataType, VXP, VXPPH, VXSG, VXE, Answers, VXTA)
};

APP_JSON_DECLARE(EADResults)
