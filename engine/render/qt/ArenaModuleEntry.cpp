/*
 * Makes the widget and hands it out as its IArenaView base.
 */
#include "engine/render/qt/ArenaModuleEntry.h"

#include "engine/render/qt/GlArenaView.h"

IArenaView* vxo_arena_new_view(QWidget* parent) { return new GlArenaView(parent); }
