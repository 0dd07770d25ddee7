#pragma once
// The own-account pages on a shown window of the test scene, over the data store signed in as
// the demo's Family Pack trainee (jordan.family) against the fake service with the demo
// account routes; the cached profile is that account's demo profile.
#include "admin/account/DataManagerAccountStore.h"
#include "core/edit/DataEditManager.h"
#include "records/Json.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoAccountRoutes.h"
#include "tools/fakeservice/DemoTraineeRoutes.h"

#include <QCoreApplication>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

class AccountFixture : public DataFixture {
protected:
    static inline const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";
    static constexpr const char* kUser = "usr-3001";

    void SetUp() override
    {
        DataFixture::SetUp();
        Singleton<DataEditManager>::ResetForTests();
        auto loaded = DemoService::LoadAccounts(kDemo);
        ASSERT_TRUE(loaded.Ok());
        accounts = std::make_shared<const std::vector<DemoAccount>>(std::move(loaded).Value());
        DemoAccountRoutes::Install(service, accounts, presets, std::make_shared<DemoPasswords>());
        StartDataManager();
        data->ConfigData.WebserviceURL = QString::fromStdString(service.BaseUrl());
        data->ConfigData.BaseRequest = "/api/";
        data->SetAuthUserData(Auth(kUser, "END_USER", QStringLiteral("demo-access-") + kUser));
        data->AllUserInfo = DemoProfile();
        AccountStorePort::Install(std::make_shared<DataManagerAccountStore>());
        window = new QWidget(CurrentScene().View());
        window->resize(1280, 900);
        QWidget* top = window->window();
        top->resize(1280, 900);
        top->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        AccountStorePort::Reset();
        delete window.data();
        DataFixture::TearDown();
    }

    static AllUserInfo DemoProfile()
    {
        std::ifstream file(kDemo + "/profiles/jordan.json");
        std::ostringstream text;
        text << file.rdbuf();
        auto parsed = FromJsonText<AllUserInfo>(text.str());
        EXPECT_TRUE(parsed.Ok());
        return parsed.Ok() ? parsed.Value() : AllUserInfo();
    }
    UserInfo& Me() { return *data->AllUserInfo->Data; }
    void Settle(int frames = 3)
    {
        for (int i = 0; i < frames; ++i) {
            Step();
            QCoreApplication::processEvents();
        }
    }
    // What the toast layer shows: a text still on screen is not shown twice (after a request
    // without a reply the runner and the screen may both say "Oops").
    QStringList Shown() const
    {
        QStringList texts = ToastTexts();
        texts.removeDuplicates();
        return texts;
    }
    nlohmann::ordered_json ServedProfile()
    {
        for (const DemoAccount& a : *accounts)
            if (a.userId == kUser) return nlohmann::ordered_json::parse(presets->Profile(a))["Data"];
        return {};
    }

    std::shared_ptr<const std::vector<DemoAccount>> accounts;
    std::shared_ptr<DemoPresets> presets = std::make_shared<DemoPresets>();
    QPointer<QWidget> window;
};
