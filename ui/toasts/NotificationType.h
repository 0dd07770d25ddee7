#pragma once
// The kind of a toast: shown by its icon, tint and sound.
enum class NotificationType { SUCCESS = 0, WARNING = 1, ERROR = 2 };
