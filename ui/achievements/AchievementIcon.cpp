/*
 * Loads a table of icon names and image paths from JSON and looks images up by name. Packaged
 * builds the shared table through FromJson on first use; ImageFor searches it in file order.
 */
#include "ui/achievements/AchievementIcon.h"

#include "engine/platform/AssetPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

AchievementIcon AchievementIcon::FromJson(const QByteArray& json, const QString& folder)
{
    AchievementIcon table;
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    // Malformed JSON or a missing "Data" array yields no entries, and so an empty table rather
    // than an error.
    const QJsonArray entries = doc.object().value(QStringLiteral("Data")).toArray();
    for (const QJsonValue& entry : entries) {
        const QJsonObject o = entry.toObject();
        const QString image = o.value(QStringLiteral("Image")).toString();
        if (image.isEmpty()) continue;
        table.Data.push_back({o.value(QStringLiteral("Name")).toString(), QDir(folder).filePath(image)});
    }
    return table;
}

const AchievementIcon& AchievementIcon::Packaged()
{
    // Built once per process, so a failed read leaves the table empty until the program ends.
    static const AchievementIcon table = [] {
        const QString file = AssetPaths::File(QStringLiteral("ui/achievements/AchievementIcons.json"));
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            qWarning("The achievement icon table %s cannot be read", qPrintable(file));
            return AchievementIcon{};
        }
        return FromJson(f.readAll(), QFileInfo(file).absolutePath());
    }();
    return table;
}

QString AchievementIcon::ImageFor(const QString& icon) const
{
    if (Data.empty()) return {};
    for (const AchievementIconData& entry : Data)
        if (entry.Name == icon) return entry.Image;
    // An unknown name gets the first entry's image, so the order in the JSON matters; the result
    // is empty only for an empty table.
    return Data.front().Image;
}
