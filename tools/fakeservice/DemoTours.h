#pragma once
// The demo's guided tours: "Account/GetOnboardingSequence" answers the tour files of
// demo/tours/ whose "trigger" (and "name", when the file gives one) match the request, for the
// signed-in account, leaving out the tours that account has seen unless the request bypasses
// the count. "Account/SetOnboardingSequenceAsSeen" and "Account/ClearAllOnboardingSequences"
// change what is seen for the rest of the service's run. In a tour's media addresses,
// "{content}" stands for this service's public files ("http://HOST/content").
//
// A tour file: {"trigger": "LoadEnduser", "name": "", "roles": ["END_USER"], "sequence": {...}}
// ("name" and "roles" optional; "sequence" is one Onboarding sequence as the service sends it).
#include "engine/core/Result.h"
#include "tools/fakeservice/DemoService.h"

#include <memory>
#include <string>
#include <vector>

class FakeService;

namespace DemoTours {
Status Install(FakeService& service, const std::string& demoFolder,
               std::shared_ptr<const std::vector<DemoAccount>> accounts);
}
