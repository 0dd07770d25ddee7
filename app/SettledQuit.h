#pragma once
// Quits once the sign-in screen has settled: its scene loaded, the frame driver gone to sleep
// with nothing left to do, and the window's pending paint done. For timing the start-up as a
// whole process (bench/startup.sh); nothing is saved or encoded.
void QuitWhenSignInSettled();
