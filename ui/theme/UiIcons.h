#pragma once
// The toolkit's own icons, SVG files under the packaged assets ("ui/icons/<name>.svg").
#include <QString>

namespace UiIcons {
QString Path(const QString& name);  // e.g. "success"
}
