#pragma once
// A long-lived owner for the toolkit's tasks that must run whatever happens to the widget
// that asked for them (the popup fitting measurements).
#include "engine/core/Singleton.h"

class UiTaskHost : public Singleton<UiTaskHost> {};
