#pragma once
// The folders the client writes into: the per-user data folder (remembered sign-ins, the
// audio level, the media cache, the kept session, created-user sheets) and the user's
// Downloads folder for saved documents. Tests point both at temporary folders.
#include <QString>

namespace AppFolders {
// The per-user data folder; created on first use, owner-only (it holds the remembered
// sign-ins and the kept session).
QString DataFolder();
// At start: creates the data folder and sets it and every folder below it to owner-only
// (0700), also when an older run or another program made them readable by others.
QString SecureDataFolder();
// Creates `path` and its missing parents owner-only; an existing folder is left as it is.
bool MakePrivatePath(const QString& path);
// The user's Downloads folder as the desktop names it (XDG on Linux); may not exist.
QString DownloadsFolder();

// Test overrides; an empty text restores the platform's folder.
void SetDataFolderOverride(const QString& folder);
void SetDownloadsFolderOverride(const QString& folder);

// True when `name` is a relative file name that stays inside `folder`: not empty, no NUL, no
// backslash, no leading "/", no "." or ".." segment, no empty segment, and, once the parts that
// exist are resolved (symbolic links followed), still below `folder`. Sub-folders are allowed.
bool IsSafeRelativeName(const QString& folder, const QString& name);
}
