#pragma once
// The organisation dashboard's programs page (programs/), installed in front of the
// organisation pages installed before it, which keep answering for theirs.
void InstallProgramsPage();
