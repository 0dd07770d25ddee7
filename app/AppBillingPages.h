#pragma once
// The organisation's settings and billing pages (admin/settings, admin/billing) on the
// organisation dashboard, reached from the owner's header buttons, and the trainee's own
// invoices on the trainee dashboard's Billing page.
void InstallBillingPages();
// Wraps the trainee dashboard's pages installed before it; RegisterScenes calls it after them.
void InstallTraineeBillingPage();
