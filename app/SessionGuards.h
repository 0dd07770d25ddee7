#pragma once
// The components that guard a signed-in period for the whole run, on the data store's
// persistent object: the idle sign-out with the token refresh, and the sign-in link handler.
class DataManager;

void SetupSessionGuards(DataManager* dataManager);
