#pragma once
// The data store signed in as the demo organisation's owner against the fake service with
// the demo catalogue; Reinstall puts the catalogue back without faults.
#include "tests/core/data/DataFixture.h"
#include "tools/fakeservice/DemoPrograms.h"

#include <gtest/gtest.h>

class DemoCatalogueFixture : public DataFixture {
protected:
    static inline const std::string kCatalogue = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo/org-programs.json";

    void SetUp() override
    {
        DataFixture::SetUp();
        ASSERT_TRUE(DemoPrograms::Install(service, kCatalogue).Ok());
        StartDataManager();
        data->SetAuthUserData(Auth("usr-2001", "ORG_SUADMIN", "demo-access-usr-2001"));
    }
    void Reinstall()
    {
        service.ClearFaults();
        service.ClearRoutes();
        ASSERT_TRUE(DemoPrograms::Install(service, kCatalogue).Ok());
    }
};
