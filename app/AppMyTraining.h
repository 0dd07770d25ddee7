#pragma once
// The organisation dashboard's own-training page (admin/training) with its store adapter: the
// page's tab, and the home's start-up hook that fills it. Installed in front of the pages
// installed before it, which keep answering for theirs.
void InstallMyTraining();
