#pragma once
// The add-user popup of admin/, opened by the organisation home through the organisation
// pages' port; the other requests go on to what was installed before.
void InstallMemberPopups();
