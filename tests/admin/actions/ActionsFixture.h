#pragma once
// The members page with its action bars over the data store, signed in as the demo owner
// (or trainer) against the fake service's demo organisation over real HTTP: the lists, the
// organisation record and the writes on a selection all act on one organisation's state.
#include "admin/DataManagerAdminStore.h"
#include "admin/members/MembersActions.h"
#include "admin/members/MembersPage.h"
#include "admin/popups/DataManagerMemberPopupsStore.h"
#include "core/edit/DataEditManager.h"
#include "core/net/APIUtils.h"
#include "tests/admin/ShotOnRequest.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoOrganization.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupDropdownSelect.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

class ActionsFixture : public DataFixture {
protected:
    using Json = nlohmann::ordered_json;

    void SetUp() override
    {
        DataFixture::SetUp();
        Singleton<DataEditManager>::ResetForTests();
        AdminStorePort::Install(std::make_shared<DataManagerAdminStore>());
        MemberPopupsStorePort::Install(std::make_shared<DataManagerMemberPopupsStore>());
    }
    void TearDown() override
    {
        MemberPopupsStorePort::Reset();
        AdminStorePort::Reset();
        DataFixture::TearDown();
    }

    // The demo organisation with `extra` generated trainees; `adjust` changes it before the
    // service starts answering from it.
    void Serve(int extra = 0, const std::function<void(DemoOrganization&)>& adjust = {})
    {
        org = std::make_shared<DemoOrganization>(extra, "2025-03-10");
        if (adjust) adjust(*org);
        DemoOrganization::Install(service, org);
    }

    // Signs in (olivia the owner, or sam the trainer), loads the record and opens the page on
    // its users section.
    void Open(bool owner = true)
    {
        if (!org) Serve();
        StartDataManager();
        const QString id = owner ? "usr-2001" : "usr-2002";
        data->SetAuthUserData(Auth(id, owner ? "ORG_SUADMIN" : "ORG_ADMIN", "demo-access-" + id));
        UserInfo me;
        me.Instance = id;
        me.sFirstName = owner ? "Olivia" : "Sam";
        me.sLastName = owner ? "Chen" : "Okafor";
        AllUserInfo info;
        info.Data = me;
        info.Result = "Success";
        data->AllUserInfo = info;
        data->LoadOrganizationInfo();
        ASSERT_TRUE(Pump([&] { return data->OrganizationInfo.has_value(); }));
        QWidget* view = CurrentScene().View();
        view->window()->resize(1440, 900);
        page = MembersPage::Build(view, view);
        view->window()->show();
        StepFrames(2);
        page->InitTables(owner);
        ASSERT_TRUE(Quiet());
        ASSERT_FALSE(page->users->pageItems.empty());
    }

    // Until no call runs and the tables have their pages, and it stays so for a few frames
    // (a task resumed after a reply may start the next call).
    bool Quiet()
    {
        const auto idle = [&] {
            return APIUtils::RunningAPICallsDict.isEmpty() &&
                   (!page || (!page->users->isFetchingItems && !page->groups->isFetchingItems &&
                              !page->trainers->isFetchingItems));
        };
        for (int round = 0; round < 20; ++round) {
            if (!Pump(idle)) return false;
            Settle(4);
            if (idle()) return true;
        }
        return false;
    }
    void Settle(int frames = 3)
    {
        for (int i = 0; i < frames; ++i) {
            Step();
            QCoreApplication::processEvents();
        }
    }
    void ShowSection(OrgDashboardOrgSectionPage section, const std::optional<TablePreset>& preset = std::nullopt)
    {
        page->SelectOrgTable(section, preset, true, true, true);
        Settle();
        ASSERT_TRUE(Quiet());
    }
    Button* Action(const MembersSectionView& section, int index) const { return section.actions[std::size_t(index)]; }
    void Press(Button* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsInteractable()) << button->Text().toStdString();
        button->Press();
        Settle();
    }
    // Ticks the rows of the current page whose ids are given.
    void Tick(Table* table, const QStringList& ids, bool on = true)
    {
        for (int i = 0; i < int(table->pageItems.size()); ++i)
            if (ids.contains(table->pageItems[std::size_t(i)]->ID)) table->SelectItem(i, on);
        Settle();
    }
    PopupConfirm* Confirm() const { return page->confirm; }
    void Agree()
    {
        ASSERT_TRUE(Confirm()->IsOpen());
        Confirm()->SubmitFlow();
        Settle();
    }
    QString ConfirmText() const { return Confirm()->view.InfoText->Text(); }
    void Shot(const QString& stem)
    {
        ShotOnRequest(CurrentScene().View()->window(), stem, [this] { Step(); });
    }
    // Under the organisation's lock: a copy of a list of the service's state.
    std::vector<Json> Users() const
    {
        std::lock_guard<std::mutex> guard(*org->lock);
        return org->users;
    }

    std::shared_ptr<DemoOrganization> org;
    QPointer<MembersPage> page;
};
