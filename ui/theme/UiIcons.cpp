#include "ui/theme/UiIcons.h"

#include "engine/platform/AssetPaths.h"

QString UiIcons::Path(const QString& name) { return AssetPaths::File(QStringLiteral("ui/icons/%1.svg").arg(name)); }
