// The users section's column chooser on the members page: its control opens the panel under
// it, a switch turned off hides that column's header and its cell in every row, turned on
// again shows them, and a switch the screen hides leaves its column as it is.
#include "admin/DataManagerAdminStore.h"
#include "admin/members/MembersPage.h"
#include "core/tables/TableColumnFilter.h"
#include "core/tables/TableColumnText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "tests/core/data/DataFixture.h"

#include <QDir>

class MembersColumnChooserTest : public DataFixture {
protected:
    // The store is installed before the page is built. The assert at the end stops a test from
    // running without a chooser, since a fatal failure in SetUp skips the test body.
    void SetUp() override
    {
        DataFixture::SetUp();
        AdminStorePort::Install(std::make_shared<DataManagerAdminStore>());
        StartDataManager();
        data->SetAuthUserData(Auth("usr-2001", "ORG_SUADMIN", "demo-access-usr-2001"));
        QWidget* view = CurrentScene().View();
        view->window()->resize(1440, 900);
        page = MembersPage::Build(view, view);
        view->window()->show();
        StepFrames(2);
        chooser = page->userColumns;
        ASSERT_NE(chooser, nullptr);
    }
    void TearDown() override
    {
        AdminStorePort::Reset();
        DataFixture::TearDown();
    }
    // Steps one frame after the press so that the panel or the columns have settled before the
    // next check.
    void Click(Button* button)
    {
        ASSERT_NE(button, nullptr);
        button->Press();
        StepFrames(1);
    }
    Button* Apply() const { return chooser->Host()->findChild<Button*>("ColumnsApply"); }
    ::Toggle* Switch(const QString& title) const
    {
        // Switches are found by object name, "Column_" plus the column title, so renaming either
        // breaks the lookup. A column without a switch gives null, which the test for the name
        // column relies on.
        return chooser->Host()->findChild<::Toggle*>(QStringLiteral("Column_") + title);
    }
    // Finds the header by its caption and returns the whole header cell, the widget that gets
    // hidden. Hidden() reads the result without a null check, so the title must exist.
    QWidget* Header(const QString& title) const
    {
        for (const MemberHeaderView& h : page->view.users.headers)
            if (h.caption && h.caption->Text() == title) return h.cell;
        return nullptr;
    }
    // Whether the column's header and all its row cells are hidden (true), all shown
    // (false); a mix fails the test.
    static bool Hidden(QWidget* header, const TableColumnText* column)
    {
        // Without any cells the loop below would compare nothing and a column could pass on its
        // header alone.
        EXPECT_FALSE(column->_texts.empty());
        for (const QPointer<Label>& cell : column->_texts) EXPECT_EQ(cell->isHidden(), header->isHidden());
        return header->isHidden();
    }

    QPointer<MembersPage> page;
    QPointer<TableColumnFilter> chooser;
};

TEST_F(MembersColumnChooserTest, ItsControlOpensThePanelUnderItWithEveryColumnButTheName)
{
    Button* control = page->view.users.columnsButton;
    Click(control);
    ASSERT_TRUE(chooser->IsOpen());
    auto* panel = qobject_cast<QWidget*>(chooser->Host());
    // Both points are mapped to global coordinates so they can be compared whatever the widgets'
    // parents are: the panel's top edge must not lie above the control's bottom edge.
    EXPECT_GE(panel->mapToGlobal(QPoint(0, 0)).y(), control->mapToGlobal(QPoint(0, control->height())).y());
    for (const char* title : {"#", "Group", "Trainer", "Program", "Activity", "Type", "Status", "Created", "Billing"}) {
        ASSERT_NE(Switch(title), nullptr) << title;
        EXPECT_TRUE(Switch(title)->IsOn()) << title << " starts shown";
    }
    EXPECT_EQ(Switch("Name"), nullptr) << "the name always stays";
    Click(control);
    EXPECT_FALSE(chooser->IsOpen());
}

TEST_F(MembersColumnChooserTest, ASwitchHidesAndShowsItsHeaderAndCells)
{
    Click(page->view.users.columnsButton);
    Switch("Group")->SetIsOn(false);
    Click(Apply());
    EXPECT_FALSE(chooser->IsOpen());
    EXPECT_TRUE(Hidden(Header("Group"), page->users->TableColumnGroup));
    EXPECT_FALSE(Hidden(Header("Trainer"), page->users->TableColumnAdmin)) << "the others stay";

    Click(page->view.users.columnsButton);
    // The panel was closed by Apply, so this reads the switch after a full close and reopen.
    EXPECT_FALSE(Switch("Group")->IsOn()) << "reopening shows the applied switches";
    Switch("Group")->SetIsOn(true);
    Click(Apply());
    EXPECT_FALSE(Hidden(Header("Group"), page->users->TableColumnGroup));
}

TEST_F(MembersColumnChooserTest, AHiddenSwitchLeavesItsColumnAsItIs)
{
    Click(page->view.users.columnsButton);
    Switch("Trainer")->SetIsOn(false);
    // Trainer is switched off and its switch then hidden, so Apply must pass it over. Status is
    // switched off and left visible; its column going away shows that Apply did take effect.
    Switch("Trainer")->hide();
    Switch("Status")->SetIsOn(false);
    Click(Apply());
    EXPECT_FALSE(Hidden(Header("Trainer"), page->users->TableColumnAdmin));
    EXPECT_TRUE(Hidden(Header("Status"), page->users->TableColumnStatus));
}

TEST_F(MembersColumnChooserTest, ScreenshotOfTheOpenChooser)
{
    Click(page->view.users.columnsButton);
    Switch("Created")->SetIsOn(false);
    StepFrames(3);
    // The folder is relative to the working directory. It is made first because saving does not
    // create it, and a failed save fails the test.
    QDir().mkpath("screenshots");
    EXPECT_TRUE(CurrentScene().View()->window()->grab().save("screenshots/members-column-chooser.png"));
}
