#pragma once
// The arena view the program's training scene gets: the module's OpenGL view, or, when the
// module is missing, the notice in the arena's place.
#include "engine/render/ArenaModule.h"

namespace ArenaViews {
// A child of `parent`, which owns it; never null.
IArenaView* Make(QWidget* parent, const ArenaModule& module);
}
