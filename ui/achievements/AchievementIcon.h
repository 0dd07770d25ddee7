#pragma once
// The achievements' icon table, a packaged asset ("ui/achievements/AchievementIcons.json"):
// a list of {Name, Image} whose pictures sit beside it. An achievement names its icon; the
// lookup is exact (letter case counts) and falls back to the table's first picture.
#include <QString>
#include <vector>

struct AchievementIconData {
    QString Name;
    QString Image;  // the picture's file
};

class AchievementIcon {
public:
    std::vector<AchievementIconData> Data;

    // The packaged table, read once; empty when the asset is missing or unreadable.
    static const AchievementIcon& Packaged();
    // Reads a table from its JSON text; pictures are resolved against `folder`.
    static AchievementIcon FromJson(const QByteArray& json, const QString& folder);

    // The picture of the first entry named `icon`, else of the first entry; empty for an empty table.
    QString ImageFor(const QString& icon) const;
};
