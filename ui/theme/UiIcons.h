#pragma once
// The toolkit's own icons, SVG files under the packaged assets ("ui/icons/<name>.svg").
#include <QColor>
#include <QPixmap>
#include <QString>

namespace UiIcons {
QString Path(const QString& name);  // e.g. "success"
// The icon drawn in one colour at `size` pixels square, for a button's own icon.
QPixmap Tinted(const QString& name, const QColor& color, int size);
// The icon drawn at `size` logical pixels (sharp on the screen's scale) in one colour, turned
// by `degrees`; a null pixmap when the file does not load.
QPixmap Pixmap(const QString& name, int size, const QColor& color, int degrees = 0);
}
