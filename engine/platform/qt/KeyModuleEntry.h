#pragma once
// The key store module's entry point, the only name it exports; KeyModule resolves it by this
// name. It returns a new store over the desktop's Secret Service that the caller owns.
#include "engine/platform/KeyStore.h"

#define VXO_KEYS_EXPORT __attribute__((visibility("default")))

extern "C" {
VXO_KEYS_EXPORT KeyStore* vxo_keys_new_store();
}
