#pragma once
// The member popups on the members page: the edit popup opens from a member row's settings
// button (its delete button through the page's member deletion), and a saved change makes
// the page's tables fetch their current page again. Popups
// opened elsewhere (the home's add-user) refetch the tables of the page on screen the same way.
#include "admin/popups/MemberTables.h"

class MembersPage;

namespace MemberPopupsOnPage {
void Attach(MembersPage* page);
// Fetches the current page of the members page last attached, while it lives.
MemberTablesRefetch Refetch();
}
