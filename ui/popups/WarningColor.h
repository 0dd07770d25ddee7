#pragma once
// The icon colour of the confirmation dialog.
enum class WarningColor { Yellow = 0, Red = 1, Hidden = 2 };
