/*
 * Resolves three C entry points from a separately loaded library and forwards calls to them, so
 * callers hold a document only as an untyped pointer. When loading yields no symbols the three
 * pointers stay null, and the forwarding calls then return null or do nothing.
 */
#include "engine/widgets/SvgModule.h"

#include "engine/core/ProgramModule.h"

namespace {
const SvgModule*& Replacement()
{
    static const SvgModule* replacement = nullptr;
    return replacement;
}
}

const SvgModule& SvgModule::Shared()
{
    // Asked on each call and before the static below is built, so a replacement set early enough
    // keeps the real library from being loaded.
    if (Replacement()) return *Replacement();
    static const SvgModule module = Load(QStringLiteral("libvxosvg.so"), QStringLiteral(VXO_SVG_MODULE));
    return module;
}

void SvgModule::ReplaceShared(const SvgModule* module) { Replacement() = module; }

SvgModule SvgModule::Load(const QString& fileName, const QString& buildPath)
{
    const ProgramModule::Loaded loaded =
        ProgramModule::Load(fileName, buildPath, {"vxo_svg_open", "vxo_svg_render", "vxo_svg_close"}, "SVG");
    SvgModule m;
    m._error = loaded.error;
    if (!loaded.symbols.empty()) {
        // These indexes follow the order of the names passed to Load above; change both together.
        m._open = reinterpret_cast<OpenFn>(loaded.symbols[0]);
        m._render = reinterpret_cast<RenderFn>(loaded.symbols[1]);
        m._close = reinterpret_cast<CloseFn>(loaded.symbols[2]);
    }
    return m;
}

void* SvgModule::Open(const QByteArray& data, QSize& defaultSize) const
{
    return _open ? _open(&data, &defaultSize) : nullptr;
}

void SvgModule::Render(void* document, QPainter& painter, const QRectF& bounds) const
{
    if (_render && document) _render(document, &painter, &bounds);
}

void SvgModule::Close(void* document) const
{
    if (_close && document) _close(document);
}
