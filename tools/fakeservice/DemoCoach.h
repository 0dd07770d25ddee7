#pragma once
// The demo coach's referral network, "Coach/GetUsers": 25 referred users (two of them
// baseline-only), each with milestones of both types dated relative to today (one date that
// does not parse), and recent milestones shared by one and by several users; the referral
// e-mail (an address without "@" refused) and the partner's business-site address ("taken"
// refused).
#include <nlohmann/json.hpp>

#include <QDate>

class FakeService;

namespace DemoCoach {
void Install(FakeService& service);
// The reply's body as of `today`.
nlohmann::ordered_json Network(const QDate& today);
}
