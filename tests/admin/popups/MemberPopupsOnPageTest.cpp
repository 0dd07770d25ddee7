// The members page opens the trainer and group popups from their rows and the groups section's
// create action, and the popups' delete buttons go through the page's deletions.
#include "admin/actions/DeleteOrgTrainerData.h"
#include "admin/popups/MemberPopupsOnPage.h"
#include "admin/popups/PopupChangeEmail.h"
#include "admin/popups/PopupChangeUserPassword.h"
#include "admin/popups/PopupCreateEditGroup.h"
#include "admin/popups/PopupEditTrainer.h"
#include "core/tables/TableItems.h"
#include "tests/admin/actions/ActionsFixture.h"
#include "tools/fakeservice/DemoAccountWrites.h"
#include "tools/fakeservice/DemoMemberWrites.h"

namespace {
// Tests the wiring between the members page and its popups. The book works on the fixture's own
// org and is seeded from it before the account writes receive it, and the popups are attached once
// the page has been opened.
class MemberPopupsOnPageTest : public ActionsFixture {
protected:
    void SetUp() override
    {
        ActionsFixture::SetUp();
        Serve();
        auto book = std::make_shared<DemoMemberBook>(org);
        book->SeedFromOrganization();
        DemoAccountWrites::Install(service, book);
        Open();
        made = MemberPopupsOnPage::Attach(page);
        // The tests use these four pointers without checking them, so a missing one has to stop
        // the test here.
        ASSERT_TRUE(made.editTrainer && made.group && made.password && made.email);
    }
    // Searches only the rows the table holds now and returns a copy of the record that field
    // points to. The cast is unchecked, so Item must be the type this table really holds. An
    // unknown id gives a default record.
    template <class Item, class Record>
    Record RowOf(Table* table, const QString& id, Record Item::*field)
    {
        for (const auto& item : table->pageItems)
            if (item->ID == id) return static_cast<const Item&>(*item).*field;
        return {};
    }
    MemberPopupsOnPage::Made made;
};
}

TEST_F(MemberPopupsOnPageTest, AnInactiveTrainersPopupDeletesHimAfterTheConfirmations)
{
    ShowSection(OrgDashboardOrgSectionPage::Trainer);
    const OrgAdmin tomas = RowOf(page->trainers.data(), "usr-2003", &TableItemAdmin::AdminData);
    // Tells a found row from the default record RowOf returns for a missing id.
    ASSERT_EQ(tomas.Instance, "usr-2003");
    page->ShowEditTrainer(tomas);
    Settle();
    ASSERT_TRUE(made.editTrainer->IsOpen());
    EXPECT_FALSE(made.editTrainer->view.UpdatePasswordButton->isHidden());
    Press(made.editTrainer->view.DeleteTrainerButton);
    ASSERT_TRUE(Confirm()->IsOpen()) << "the page's deletion asks first";
    while (Confirm()->IsOpen()) Agree();
    ASSERT_TRUE(Quiet());
    // However many questions were answered, exactly one delete request may go out.
    ASSERT_EQ(Sent("admin/DeleteAdmins").size(), 1u);
    EXPECT_EQ(Sent("admin/DeleteAdmins")[0].rawQuery, "users=usr-2003&exclude=False");
}

TEST_F(MemberPopupsOnPageTest, TheGroupsCreateActionAndARowOpenTheGroupPopup)
{
    ShowSection(OrgDashboardOrgSectionPage::Group);
    Press(Action(page->view.groups, MembersActions::GroupCreate));
    ASSERT_TRUE(made.group->IsOpen());
    EXPECT_FALSE(made.group->EditingGroup().has_value()) << "create mode";
    made.group->view.GroupNameInput.input->SetText("Lunch Club");
    made.group->SubmitFlow();
    ASSERT_TRUE(Quiet());
    EXPECT_FALSE(made.group->IsOpen());
    EXPECT_EQ(Sent("admin/CreateGroup").size(), 1u);
    bool listed = false;
    for (const auto& item : page->groups->pageItems)
        listed = listed || static_cast<const TableItemGroup&>(*item).GroupData.GroupName == "Lunch Club";
    EXPECT_TRUE(listed) << "the groups table fetched its page again";

    // Were the row missing, the popup would get a default record and the name check below would
    // fail.
    const OrgGroup evening = RowOf(page->groups.data(), "grp-evening", &TableItemGroup::GroupData);
    page->ShowEditGroup(evening);
    Settle();
    ASSERT_TRUE(made.group->IsOpen());
    EXPECT_EQ(made.group->view.GroupNameInput.input->Text(), "Evening Group");
    ASSERT_FALSE(made.group->view.DeleteGroupButton->isHidden());
    Press(made.group->view.DeleteGroupButton);
    EXPECT_TRUE(Confirm()->IsOpen());
    // The question shows over the popup that asks it.
    QWidget* layer = made.group->PopupWidget()->parentWidget();
    // Qt draws later children of a parent over earlier ones, so a higher index means further in
    // front. That holds only between siblings, which is why the shared parent is asserted first.
    ASSERT_EQ(Confirm()->PopupWidget()->parentWidget(), layer);
    EXPECT_GT(layer->children().indexOf(Confirm()->PopupWidget()),
              layer->children().indexOf(made.group->PopupWidget()));
}
