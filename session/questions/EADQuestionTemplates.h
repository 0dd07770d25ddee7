#pragma once
// The widget template of every keyword of the section's table.
#include "session/questions/EADSection.h"

namespace EADQuestionTemplates {
QHash<QString, EADSection::WidgetTemplate> Defaults();
}
