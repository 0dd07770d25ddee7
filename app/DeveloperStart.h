#pragma once
// --developer: once the sign-in has brought up a dashboard, the developers' exercise picker
// replaces it (once a run).
void InstallDeveloperStart();
