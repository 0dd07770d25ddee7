#pragma once
// The organisation dashboard's coach page (admin/coach) with its store adapter, installed in
// front of the organisation pages installed before it, which keep answering for theirs.
void InstallCoachPage();
