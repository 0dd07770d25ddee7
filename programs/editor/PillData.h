#pragma once
// What a pill carries and where it comes from.
#include "programs/editor/EditingModel.h"

namespace ProgramManager {

enum class PillDataType { Exercise = 0, Questionnaire = 1 };
enum class PillType { Default = 0, Custom = 1 };

// The record a pill carries: a session mode or a questionnaire, as its data type says.
struct PillRecord {
    VXePtr mode;
    EADPtr questionnaire;
    bool IsNull() const { return !mode && !questionnaire; }
};

}  // namespace ProgramManager
