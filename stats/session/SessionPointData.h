#pragma once
// One session point of the session graphs, a value record. The constructor takes its
// parameters in the order the graphs' point builders pass them; the date text is read by the
// statistics date rule (StatsDate) and the decimal targets are truncated toward zero.
#include <QDateTime>
#include <QString>

struct SessionPointData {
    int Index = 0;  // the session's position in the data store's list of the trainee's sessions
    QString SessionID;
    int SessionNumber = 0;  // counted from 0
    QDateTime Date;         // universal time; the minimum date when unreadable
    QString UTCOffset;      // e.g. "+00:00"
    QString TimeZone;
    float Score = 0;      // the score line's y
    float OrigScore = 0;  // the speed line's y
    int Targets = 0;
    float Durations = 0;  // trial seconds
    QString Exercise;
    QString Program;
    QString ProgramPhase;
    QString RenderMode;
    bool IsOpenTraining = false;
    QString DualTask;   // blank: none
    QString TrialMode;  // compared case-insensitively by substring
    int TrialCount = 0;
    bool Dynamic = false;
    bool OpticFlow = false;
    bool Selective = false;
    bool Distribute = false;
    bool SustainTrial = false;

    SessionPointData() = default;
    SessionPointData(int index, QString sessionId, int sessionNumber, const QString& date, QString utcOffset,
                     QString timezone, float score, float origScore, float targets, float duration, QString exercise,
                     QString program, QString programPhase, QString renderMode, bool isOpenTraining,
                     QString dualTask, QString trialMode, int trialCount, bool dynamic, bool opticFlow,
                     bool selective, bool distribute, bool sustainTrial);
};
