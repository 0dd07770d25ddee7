#pragma once
// Sizes of the program designer's questionnaire list: its rows of one height (the list makes
// only the rows in sight) and their columns, and the menu of the programs using one.
#include "ui/theme/Metrics.h"

namespace Sizes {
inline constexpr int QuestionnaireRow = 68;        // a row of the list
inline constexpr int QuestionnaireDate = 140;      // its creation-day column
inline constexpr int QuestionnaireUsage = 170;     // its programs column
inline constexpr int QuestionnaireActions = 300;   // its previews, edit and delete
inline constexpr int QuestionnaireMenuWidth = 260; // the menu of the programs that use one
inline constexpr int QuestionnaireMenuEntry = 40;  // one entry of that menu
}
