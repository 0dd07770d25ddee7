/*
 * Resolves the arena library's factory function once and makes views through it; after a failed
 * load the pointer stays null and the loader's message is kept.
 */
#include "engine/render/ArenaModule.h"

#include "engine/core/ProgramModule.h"

const ArenaModule& ArenaModule::Shared()
{
    // The static keeps the first outcome, so a failed load is not retried.
    static const ArenaModule module = Load(QStringLiteral("libvxoarena.so"), QStringLiteral(VXO_ARENA_MODULE));
    return module;
}

ArenaModule ArenaModule::Load(const QString& fileName, const QString& buildPath)
{
    const ProgramModule::Loaded loaded = ProgramModule::Load(fileName, buildPath, {"vxo_arena_new_view"}, "Arena");
    ArenaModule m;
    m._error = loaded.error;
    if (!loaded.symbols.empty()) m._view = reinterpret_cast<NewViewFn>(loaded.symbols[0]);
    return m;
}

IArenaView* ArenaModule::NewView(QWidget* parent) const { return _view ? _view(parent) : nullptr; }
