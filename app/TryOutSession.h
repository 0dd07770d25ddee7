#pragma once
// The session try-out of the command line (--play-session): from the trainee dashboard the
// start button is pressed, the idle cube is started with Space, every answer is given by
// pressing the tracked balls with the pointer and Return, and at the end the window is saved
// to `screenshotPath`: at the results step once the session is sent, or at the
// failed-submission popup, whose keep-and-sign-out is then pressed. The client quits after
// `frames` further frames (on the login scene after a keep). Only what a user would press.
#include <QString>

class QWidget;

void InstallSessionTryOut(QWidget* window, const QString& screenshotPath, int frames);
