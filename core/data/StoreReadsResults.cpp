// The store's reads of the trainee's results: sessions, questionnaire results, statistics and
// the next session with its questionnaires.
#include "core/data/StoreRead.h"

APP_STORE_RESULTS_READS(APP_STORE_READ)
