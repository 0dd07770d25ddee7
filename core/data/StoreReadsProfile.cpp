// The store's reads of the account: profile, programs, open training, dynamic sequences.
#include "core/data/StoreRead.h"

APP_STORE_PROFILE_READS(APP_STORE_READ)
