#pragma once
// The organisation dashboard's members page (admin/), installed in front of the organisation
// pages installed before it: it builds the administration page and answers the home's
// table requests (the first fetch, opening a section with filters) for the page on screen.
void InstallMembersPage();
