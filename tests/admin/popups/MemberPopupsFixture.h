/*
 * Puts a window with a popup layer and a confirmation dialog over a data store that talks to the
 * fake service, so a test can drive popups and then inspect the requests they sent. SetUp installs
 * the service's member writes first, then starts the data manager and signs in, and builds the
 * widgets last. TearDown removes the store port and the window before the base fixture goes. Tests
 * act on the popups, let frames and events run with Settle, answer questions with Agree and read
 * the traffic with Sent.
 */
#pragma once
// The add, import and edit popups on a shown window of the test scene, over the data store
// signed in as the demo organisation's owner against the fake service with the demo member
// writes. The organisation record is the one the fake service also answers on reloads.
#include "admin/popups/DataManagerMemberPopupsStore.h"
#include "core/edit/DataEditManager.h"
#include "records/Json.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoMemberWrites.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/popups/PopupFrame.h"

#include <QCoreApplication>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

class MemberPopupsFixture : public DataFixture {
protected:
    static inline const std::string kDemo = APP_SOURCE_DIR "/tools/fakeservice/fixtures/demo";

    void SetUp() override
    {
        DataFixture::SetUp();
        Singleton<DataEditManager>::ResetForTests();
        // A failed ASSERT here leaves SetUp at once, with window, layer and confirm still null;
        // gtest then skips the test body but still runs TearDown.
        ASSERT_TRUE(DemoMemberWrites::Install(service, kDemo, book).Ok());
        StartDataManager();
        data->ConfigData.WebserviceURL = QString::fromStdString(service.BaseUrl());
        data->ConfigData.BaseRequest = "/api/";
        data->ConfigData.LoginURL = "https://app.example.org/";
        data->SetAuthUserData(Auth("usr-2001", "ORG_SUADMIN", "demo-access-usr-2001"));
        SetOrganization(Organization());
        UserInfo me;
        me.Instance = "usr-2001";
        me.sFirstName = "Olivia";
        me.AdvancedAdmin = true;
        SetMe(me);
        MemberPopupsStorePort::Install(std::make_shared<DataManagerMemberPopupsStore>());
        window = new QWidget(CurrentScene().View());
        window->resize(1200, 1000);
        layer = PopupFrame::Layer(window, 80, QStringLiteral("MemberPopups"));
        confirm = PopupConfirmView::Create(layer, QStringLiteral("PopupConfirm"));
        // A child widget becomes visible only with its top-level window, so that one is sized and
        // shown, and the resulting events are handled before the test begins.
        QWidget* top = window->window();
        top->resize(1200, 1000);
        top->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        MemberPopupsStorePort::Reset();
        // The QPointer gives null if the window was never made or is already gone, and deleting
        // null does nothing.
        delete window.data();
        DataFixture::TearDown();
    }

    // The demo organisation: defaults target 3, threshold 0.4 (out of range), duration 0;
    // two active trainers and an inactive one, two groups, two programs.
    static OrgInfoData Organization()
    {
        OrgInfoData org;
        OrgInfoDetails d;
        d.OrgName = "Northbridge Performance Lab";
        d.ReferralId = "NB-REF-2025";
        d.DefaultVXpInstance = "vxp-foundations";
        d.DefaultGroupId = "grp-morning";
        d.DefaultTarget = 3;
        d.DefaultThreshold = 0.4f;
        d.DefaultTrialDuration = 0;
        org.OrgDetails = d;
        org.OrgGroups = {{"grp-morning", "Morning Group", "Olivia Chen"},
                         {"grp-evening", "Evening Group", "Sam Okafor"}};
        // The last value is the status: "0" marks an active trainer, "1" the inactive usr-2003.
        org.OrgAdmins = {
            {"usr-2002", "Sam", "Okafor", "0"}, {"usr-2001", "Olivia", "Chen", "0"}, {"usr-2003", "Ada", "Gone", "1"}};
        org.OrgPrograms = std::vector<OrgInfoProgram>{{"vxp-foundations", "Foundations", "core"},
                                                      {"vxp-base", "Baseline", "baseline"}};
        return org;
    }
    // Keeps the local record and the service's reply equal, so a reload does not bring back a
    // different organisation.
    void SetOrganization(const OrgInfoData& org)
    {
        data->OrganizationInfo = org;
        OrgInfoDataResult reply;
        reply.Data = org;
        reply.Result = "Success";
        service.SetJsonReply(RouteKey::Exact("GET", ApiPath("admin/GetOrgDetails")), ToJsonText(reply));
    }
    // Fills the local record only; unlike SetOrganization it registers no reply with the service.
    void SetMe(const UserInfo& me)
    {
        AllUserInfo info;
        info.Data = me;
        info.Result = "Success";
        data->AllUserInfo = info;
    }
    void Settle(int frames = 3)
    {
        for (int i = 0; i < frames; ++i) {
            Step();
            QCoreApplication::processEvents();
        }
    }
    static void Type(InputField* field, const QString& text) { field->SetText(text); }
    // Takes the path without the API prefix and ignores method and query, so callers check
    // rawQuery themselves. The result is a copy in log order, empty when nothing matched.
    std::vector<RecordedRequest> Sent(const std::string& servicePath) const
    {
        std::vector<RecordedRequest> out;
        for (const RecordedRequest& r : service.Log().All())
            if (r.path == ApiPath(servicePath)) out.push_back(r);
        return out;
    }
    // Presses AGREE (or whatever the dialog offers) on the open confirmation.
    void Agree()
    {
        ASSERT_TRUE(confirm->IsOpen());
        confirm->SubmitFlow();
    }

    std::shared_ptr<DemoMemberBook> book = std::make_shared<DemoMemberBook>();
    QPointer<QWidget> window;
    QWidget* layer = nullptr;
    PopupConfirm* confirm = nullptr;
};
