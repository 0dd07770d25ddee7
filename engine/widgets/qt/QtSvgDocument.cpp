/*
 * Wraps one heap-allocated QSvgRenderer per document behind C functions. The opaque pointer handed
 * out is that renderer, so each opened document needs exactly one close, after its last render.
 */
#include "engine/widgets/qt/SvgModuleEntry.h"

#include <QSvgRenderer>

void* vxo_svg_open(const QByteArray* data, QSize* defaultSize)
{
    auto* renderer = new QSvgRenderer(*data);
    if (!renderer->isValid()) {
        delete renderer;
        return nullptr;
    }
    *defaultSize = renderer->defaultSize();
    return renderer;
}

void vxo_svg_render(void* document, QPainter* painter, const QRectF* bounds)
{
    static_cast<QSvgRenderer*>(document)->render(painter, *bounds);
}

void vxo_svg_close(void* document) { delete static_cast<QSvgRenderer*>(document); }
