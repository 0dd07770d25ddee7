#pragma once
// An administrator's own program queue in the demo: GET "Account/GetUserPrograms" for a
// signed-in organisation owner or trainer answers the queue the program routes keep for them
// (so a saved order or a skip shows on the next read), each program in full where the
// trainee's file (fixtures/demo/programs.json) has it and by its Instance and title otherwise.
// A trainee still gets that file as it is.
#include "tools/fakeservice/DemoPrograms.h"
#include "tools/fakeservice/DemoService.h"

#include "engine/core/Result.h"

#include <memory>
#include <string>
#include <vector>

class FakeService;

namespace DemoOwnTraining {
Status Install(FakeService& service, std::shared_ptr<const std::vector<DemoAccount>> accounts,
               DemoPrograms::QueueReader queues, const std::string& programsFile);
}
