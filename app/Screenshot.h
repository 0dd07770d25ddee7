#pragma once
// Saves the window to a PNG after a number of frames and quits: for looking at the program
// under a virtual display.
#include <QString>

class QWidget;
void ScheduleScreenshot(QWidget* window, const QString& path, int frames);
