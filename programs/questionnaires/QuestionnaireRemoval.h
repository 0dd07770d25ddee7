#pragma once
// What follows the service's deletion of a questionnaire in the designer: without it the
// palettes would still offer it and the open editor's groups would keep its id, which a save
// would send while their slots show them empty.
#include <QString>

class ProgramCreationManager;

// Out of the catalogue's lists and lookup; every group of the open editor holding it, and the
// questionnaire applied to all groups when it is the one, hold none; the palettes and slots
// show what is left.
void ForgetQuestionnaire(ProgramCreationManager& designer, const QString& instance);
