/*
 * Maps the folder names to identifiers and to paths on this system. Identifier looks the value up
 * in a table, while GetPath picks a Qt location and asks QStandardPaths for it. A folder without a
 * location and an empty answer both end in Error.
 */
#include "engine/platform/KnownFolders.h"

#include <QStandardPaths>

#include <array>
#include <optional>

KnownFolders::Error::Error()
    : std::runtime_error("Unable to retrieve the known folder path. It may not be available on this system.")
{}

QString KnownFolders::Identifier(KnownFolder folder)
{
    // The enumeration's value is the index, so Downloads = 3 takes the fourth entry; a change to
    // either order must be made in both.
    static const std::array<const char*, 11> ids = {
        "{56784854-C6CB-462B-8169-88E350ACB882}", "{B4BFCC3A-DB2C-424C-B029-7FE99A87C641}",
        "{FDD39AD0-238F-46AF-ADB4-6C85480369C7}", "{374DE290-123F-4565-9164-39C4925E467B}",
        "{1777F761-68AD-4D8A-87BD-30B759FA33DD}", "{BFB9D5E0-C6A9-404C-B2B2-AE6DB6AF4968}",
        "{4BD8D571-6D19-48D3-BE97-422220080E43}", "{33E28130-4E1E-4676-835A-98395C3BC3BB}",
        "{4C5C32FF-BB9D-43B0-B5B4-2D72E54EAAA4}", "{7D1D3A04-DEBB-4115-95CF-2F29DA2920DA}",
        "{18989B1D-99B5-455B-841C-AB7C74E4DDFC}"};
    const auto index = static_cast<std::size_t>(folder);
    // A negative value becomes huge as size_t, so this one comparison covers both ends of the
    // range.
    return index < ids.size() ? QString::fromLatin1(ids[index]) : QString();
}

QString KnownFolders::GetPath(KnownFolder knownFolder, bool defaultUser, unsigned)
{
    // One user per desktop session here: the default user's folders are the current user's.
    (void)defaultUser;
    std::optional<QStandardPaths::StandardLocation> location;
    switch (knownFolder) {
    case KnownFolder::Desktop: location = QStandardPaths::DesktopLocation; break;
    case KnownFolder::Documents: location = QStandardPaths::DocumentsLocation; break;
    case KnownFolder::Downloads: location = QStandardPaths::DownloadLocation; break;
    case KnownFolder::Music: location = QStandardPaths::MusicLocation; break;
    case KnownFolder::Pictures: location = QStandardPaths::PicturesLocation; break;
    case KnownFolder::Videos: location = QStandardPaths::MoviesLocation; break;
    // Contacts, Favorites, Links, SavedGames and SavedSearches land here and lead to Error.
    default: break;
    }
    // Qt may name a folder that does not exist yet, and nothing here creates it.
    const QString path = location ? QStandardPaths::writableLocation(*location) : QString();
    if (path.isEmpty()) throw Error();
    return path;
}
