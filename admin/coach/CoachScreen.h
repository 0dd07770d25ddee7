#pragma once
// The coach page built into `host`: the referral block (the plain link or the partner form),
// the referral e-mail, the portal's sign-on and the referred users with their milestones.
class Coach;
class QWidget;

namespace CoachScreen {
Coach* Build(QWidget* host);
}
