#pragma once
// The SVG module's entry points, the only names it exports; SvgModule resolves them by these
// names. A document is opaque to the program: opened from its bytes, drawn, closed.
#include <QByteArray>
#include <QRectF>
#include <QSize>

class QPainter;

#define VXO_SVG_EXPORT __attribute__((visibility("default")))

extern "C" {
// The parsed document, or null when `data` is not an SVG; `defaultSize` gets its own size.
VXO_SVG_EXPORT void* vxo_svg_open(const QByteArray* data, QSize* defaultSize);
// Draws the document into `bounds` with the painter as the caller set it up.
VXO_SVG_EXPORT void vxo_svg_render(void* document, QPainter* painter, const QRectF* bounds);
VXO_SVG_EXPORT void vxo_svg_close(void* document);
}
