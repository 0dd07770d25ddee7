#pragma once
// The own-account pages of admin/account on both dashboards: the profile (with its password
// popup) on the organisation dashboard's Profile tab and the trainee's Profile page, the
// family page and the family invitation the trainee home opens. Installed in front of the
// pages installed before, which keep answering for theirs.
void InstallAccountPages();
