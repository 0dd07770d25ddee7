#pragma once
// An object whose tasks end with it, like a screen's. Apart from ApiFixture.h so that the
// runner tests that need no component compile without the component base.
#include "engine/core/Behaviour.h"

class Owner : public Behaviour {};
