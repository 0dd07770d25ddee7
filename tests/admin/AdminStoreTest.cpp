// The administration pages' store adapter reads the running store's signed-in user.
#include "admin/DataManagerAdminStore.h"
#include "tests/core/data/DataFixture.h"

class AdminStoreTest : public DataFixture {};

TEST_F(AdminStoreTest, ReadsTheSignedInUserOfTheRunningStore)
{
    StartDataManager();
    DataManagerAdminStore store;
    // Checked before sign-in as well, so the later positive result must come from SetAuthUserData.
    EXPECT_FALSE(store.UserAuthData());
    data->SetAuthUserData(Auth("usr-2001", "ORG_SUADMIN", "demo-access-usr-2001"));
    EXPECT_EQ(store.Api(), data);
    ASSERT_TRUE(store.UserAuthData());
    EXPECT_EQ(store.UserAuthData()->role, "ORG_SUADMIN");
    // Signing in fills only the user record; the organization still reads as empty.
    EXPECT_FALSE(store.OrganizationInfo());
}
