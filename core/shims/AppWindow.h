#pragma once
// The application's window as a whole: quitting, minimising and restoring it. The restore is
// also what a sign-in link handed over by a second start of the client calls.
#include "engine/core/Behaviour.h"

class QWidget;

class QuitApp : public Behaviour {
    Q_OBJECT
public:
    static void Quit();
};

class MinimizeApp : public Behaviour {
    Q_OBJECT
public:
    static void Minimize();
    // Restores a minimised window and brings it to the front.
    static void Maximize();
    // The top-level window the client shows (the first visible one); none in a bare test.
    static QWidget* MainWindow();
};
