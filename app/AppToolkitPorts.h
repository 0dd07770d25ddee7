#pragma once
// The toolkit's ports filled from the data store and the tour triggers: the calendars' "now"
// and session dates, and the page tabs' tour trigger with the facts that gate it.
void SetupToolkitPorts();
