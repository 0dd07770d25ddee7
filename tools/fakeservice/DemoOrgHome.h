#pragma once
// The demo organisation home: "admin/GetOrgStats" (activity counts, cards, recent milestones
// dated relative to today), the news lists of the organisation and of the coach with a blog
// listing page and pictures under "/content/", the pending join requests, and the referral
// portal's single sign-on, which hands out an address on this same loopback service.
#include "engine/core/Result.h"

#include <string>

class FakeService;

namespace DemoOrgHome {
// `demoFolder`: tools/fakeservice/fixtures/demo.
Status Install(FakeService& service, const std::string& demoFolder);
// "{content}" becomes "http://HOST/content" and "{daysAgo:N}" the date N days before today
// ("yyyy-MM-ddT12:00:00", local).
std::string Expand(const std::string& text, const std::string& host);
}
