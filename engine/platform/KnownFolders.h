#pragma once
// The user's standard folders by name. The desktop's own lookup (XDG here) answers; a folder
// the system does not know raises the error below.
#include <QString>

#include <stdexcept>

enum class KnownFolder {
    Contacts = 0,
    Desktop = 1,
    Documents = 2,
    Downloads = 3,
    Favorites = 4,
    Links = 5,
    Music = 6,
    Pictures = 7,
    SavedGames = 8,
    SavedSearches = 9,
    Videos = 10
};

class KnownFolders {
public:
    // The flags the lookup takes, with their published values; only DontVerify is used.
    enum KnownFolderFlags : unsigned {
        SimpleIDList = 0x00000100,
        NotParentRelative = 0x00000200,
        DefaultPath = 0x00000400,
        Init = 0x00000800,
        NoAlias = 0x00001000,
        DontUnexpand = 0x00002000,
        DontVerify = 0x00004000,
        Create = 0x00008000,
        NoAppcontainerRedirection = 0x00010000,
        AliasOnly = 0x80000000
    };

    class Error : public std::runtime_error {
    public:
        Error();
    };

    // The published identifier of each folder, in the enumeration's order.
    static QString Identifier(KnownFolder folder);
    // The folder's path for the current user; throws Error when the system has no such folder.
    static QString GetPath(KnownFolder knownFolder, bool defaultUser = false, unsigned flags = DontVerify);
};
