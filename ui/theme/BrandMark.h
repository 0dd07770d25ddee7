#pragma once
// The product mark: the SVG drawn on the sign-in card (the bars show its gradient alone).
#include <QByteArray>

namespace BrandMark {
QByteArray Svg();
}
