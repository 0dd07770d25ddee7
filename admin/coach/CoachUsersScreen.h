#pragma once
// The referred-users block of the coach page: search, rows, pager and the milestone panel,
// built into `host` with its TableCoachUsers set up (not yet loaded: call Init).
class QWidget;
class TableCoachUsers;

namespace CoachUsersScreen {
TableCoachUsers* Build(QWidget* host, int rowsPerPage = 10);
QWidget* MakeUserRow(QWidget* parent);
QWidget* MakeMilestoneEntry(QWidget* parent);
}
