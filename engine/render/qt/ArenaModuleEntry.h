#pragma once
// The arena module's entry point, the only name it exports; ArenaModule resolves it by this
// name. It makes the OpenGL view, a child of `parent` that the parent owns.
#include "engine/render/IArenaView.h"

#define VXO_ARENA_EXPORT __attribute__((visibility("default")))

class QWidget;

extern "C" {
VXO_ARENA_EXPORT IArenaView* vxo_arena_new_view(QWidget* parent);
}
