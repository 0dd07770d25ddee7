#pragma once

// A control that the form's tab order opens on entry and closes on exit (a dropdown whose list
// shows while it holds the focus). The tab navigation asks every control it moves the focus to
// or away from whether it is one.
class TabTarget {
public:
    virtual ~TabTarget() = default;
    // Opens the control, then gives it the focus: the focus has just entered it.
    virtual void TabEnter() = 0;
    // Closes the control, then gives it the focus: the focus is about to leave it.
    virtual void TabHide() = 0;
};
