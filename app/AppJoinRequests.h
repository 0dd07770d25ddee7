#pragma once
// The organisation home's join requests (admin/requests): the control with its badge in the
// home's header, the popup it opens, and the home's hook that fills it. Installed in front of
// the pages installed before it, which keep answering for the rest.
void InstallJoinRequests();
