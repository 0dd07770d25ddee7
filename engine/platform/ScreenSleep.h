#pragma once
// Keeps the display from blanking for the rest of the run: a stereo display that goes dark in
// the middle of a session has to be woken with the glasses on.
namespace ScreenSleep {
// Asks the desktop's screen saver (the session bus's org.freedesktop.ScreenSaver) to hold off
// until this program ends. Sent once per run and without waiting for the answer; without a
// session bus it only logs.
void DisableForThisRun();
// Whether DisableForThisRun was called in this run.
bool IsDisabled();
}
