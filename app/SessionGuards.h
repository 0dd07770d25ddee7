#pragma once
// The components that guard a signed-in period for the whole run, on the data store's
// persistent object: the idle sign-out with the token refresh, and the sign-in link handler.
#include "engine/platform/LinkHandOver.h"

class DataManager;

void SetupSessionGuards(DataManager* dataManager);
// One client per user takes the sign-in links: Handed means this start gave its link to the
// running client and should quit.
LinkHandOver::Role SetupLinkHandOver(LinkHandOver& handOver, const QString& link);
