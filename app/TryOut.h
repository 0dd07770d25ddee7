#pragma once
// The try-out helpers of the command line: --login signs in as soon as the login screen is
// up, --sign-out-after signs out a number of frames after a dashboard has shown. Both only
// press what a user would press.
#include <QString>

void InstallTryOut(const QString& autoLogin, int signOutAfterFrames);
