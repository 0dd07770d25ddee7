#pragma once
// The Escape key that closed a tour goes no further: the screens that poll Escape once per
// frame (the exercise's pause menu) ask whether this frame's Escape was a tour's.
namespace TourEscape {
// A tour's popup took the Escape key now (between frames; the key shows in the next frame).
void Take();
// Whether the Escape key seen this frame closed a tour.
bool Taken();
}
