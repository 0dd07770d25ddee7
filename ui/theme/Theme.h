#pragma once
// The application-wide look: the Inter font family (the system sans when it is missing)
// and a neutral palette.
class QApplication;

namespace Theme {
void Apply(QApplication& app);
// The family in use after Apply ("Inter" when it loaded).
const char* FontFamily();
}
