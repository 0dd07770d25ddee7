#pragma once
// The members page's selection actions: the action bars of the users section (activate,
// assign trainer, move to group, delete), the trainers section (activate, move to group,
// delete) and the groups section (create, delete), each button with its component from
// admin/actions, and the deletions the edit popups call.
#include "admin/members/MembersSectionView.h"

#include <vector>

class MembersPage;

namespace MembersActions {
enum UserAction { UserActivate, UserAssignTrainer, UserMoveGroup, UserDelete };
enum TrainerAction { TrainerActivate, TrainerMoveGroup, TrainerDelete };
enum GroupAction { GroupCreate, GroupDelete };

const std::vector<SectionAction>& UserActions();
const std::vector<SectionAction>& TrainerActions();
const std::vector<SectionAction>& GroupActions();

// After the page's tables are made.
void Wire(MembersPage& page);
// The owner-only members' deletion goes for a trainer.
void ApplyRole(MembersPage& page, bool isOwner);
}
