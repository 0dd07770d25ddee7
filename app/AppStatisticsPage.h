#pragma once
// The organisation dashboard's statistics page (stats/), installed in front of the
// organisation pages installed before it, which keep answering for theirs.
void InstallStatisticsPage();
