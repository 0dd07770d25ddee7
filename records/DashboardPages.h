#pragma once
// The dashboard pages that the data store remembers across scene changes. The values are
// their positions from 0.

// The dashboard scene that the training scene returns to.
enum class DashboardPage { Organization = 0, Enduser = 1 };
// Page of the organisation dashboard to reopen.
enum class OrgDashboardPage { Home = 0, Organization = 1, Stats = 2, Questionnaire = 3 };
// Tab of the organisation page to reopen.
enum class OrgDashboardOrgSectionPage { Enduser = 0, Group = 1, Trainer = 2 };
// Page of the trainee dashboard to reopen.
enum class EnduserDashboardPage { Home = 0, IndividualStats = 1 };
