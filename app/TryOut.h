#pragma once
// The try-out helpers of the command line: --login signs in as soon as the login screen is
// up, --reset-password asks for a password reset there, --sign-out-after signs out a number
// of frames after a dashboard has shown. All only press what a user would press.
#include <QString>

void InstallTryOut(const QString& autoLogin, int signOutAfterFrames, const QString& resetPasswordEmail = {});
