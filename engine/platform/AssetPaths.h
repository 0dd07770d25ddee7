#pragma once
// Where the packaged assets are: the "assets" folder beside the executable, so the program
// runs from its build or install folder without the source tree. APP_ASSETS_DIR overrides.
#include <QString>

namespace AssetPaths {
QString Root();
QString File(const QString& relativePath);
}
