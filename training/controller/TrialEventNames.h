/*
 * Gives the trial events one shared spelling, so that code raising an event and code listening for
 * it cannot drift apart. The strings are inline variables, so the including source files share one
 * object for each name.
 */
#pragma once
// The names of the trial events on the scene's bus.
#include <QString>

namespace TrialEventNames {
inline const QString OnPresentationEnter = QStringLiteral("OnPresentationEnter");
inline const QString OnMovementEnter = QStringLiteral("OnMovementEnter");
inline const QString OnMovementExit = QStringLiteral("OnMovementExit");
inline const QString OnAnswerEnter = QStringLiteral("OnAnswerEnter");
inline const QString OnAnswerExit = QStringLiteral("OnAnswerExit");
inline const QString OnIdentificationExit = QStringLiteral("OnIdentificationExit");
inline const QString OnCorrectionExit = QStringLiteral("OnCorrectionExit");
inline const QString OnCheckAnswer = QStringLiteral("OnCheckAnswer");
inline const QString OnExerciseEnd = QStringLiteral("OnExerciseEnd");
}
