#pragma once
// The lines of a session tooltip as markup: the session's date and time in its own offset,
// score, speed, targets, seconds, exercise, program, phase, display mode, dual task and the
// stamina rating of stamina sessions. Captions end in ":  " (a line break when compact)
// before a bold value; outside texts are literal, so their tags show as written.
#include "stats/session/SessionPointData.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

struct SessionTooltipText {
    QString Date, Time, Score, StaminaRating, OrigScore, Targets, Seconds, Exercise, Program, ProgramPhase,
        RenderMode, DualTask;
    bool showTime = true;  // off when compact: the date line holds the time
    bool showStamina = false;
    bool showPhase = true;
    bool showDualTask = false;

    static SessionTooltipText Compose(const SessionPointData& point, bool compact, const QLocale& culture = QLocale());
    // The session's clock: the instant's universal clock moved by the offset text, which is
    // read as a time span ("+05:30", "-05:00"); an unreadable offset leaves the clock.
    static QDateTime SessionClock(const SessionPointData& point);
};
