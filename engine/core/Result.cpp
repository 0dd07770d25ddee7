#include "engine/core/Result.h"
