// The member table's columns on rows built like the members page's: text colours, the
// checkbox column's hover and press (and a shield over the rows taking the pointer), the row
// buttons by row kind, and the invitation resend and delete against the fake service.
#include "core/net/ApiFailureToasts.h"
#include "core/tables/TableColumnActivity.h"
#include "core/tables/TableColumnGroupButtons.h"
#include "core/tables/TableColumnSelect.h"
#include "core/tables/TableColumnSelectBlocker.h"
#include "core/tables/TableColumnText.h"
#include "core/tables/MemberRowActions.h"
#include "core/tables/TableColumnUserButtons.h"
#include "engine/core/EngineObject.h"
#include "tests/core/data/DataFixture.h"
#include "tests/core/data/ServiceReplies.h"
#include "ui/builder/Builder.h"
#include "ui/popups/PopupConfirmView.h"

#include <QCoreApplication>
#include <algorithm>
#include <QMouseEvent>
#include <QWindow>

namespace {
// Counts the fetches asked of it and loads nothing, so a refetch after a row action can be checked
// as a number and adds no request of its own.
class CountingTable : public Table {
public:
    int fetches = 0;
    void FetchItems() override { ++fetches; }
};

OrgUser Member(const QString& id, bool invite = false)
{
    OrgUser u;
    u.Instance = id;
    u.FirstName = "Alex";
    u.LastName = "Rivera";
    u.Email = id + "@example.org";
    u.CurStatus = invite ? "2" : "0";
    u.IsInvite = invite;
    return u;
}

// Sends a pointer event to the window at the middle of `target`, as Qt would deliver it.
void WindowMouse(QWidget* target, QEvent::Type type, Qt::MouseButtons buttons = Qt::LeftButton)
{
    // The event goes to the window and not to the target, so Qt's own search picks the widget
    // under the point. That lets a widget lying on top take the event, which sending it straight
    // to the target would not show.
    QWidget* window = target->window();
    const QPointF at = target->mapTo(window, target->rect().center());
    const QPointF global = window->mapToGlobal(at);
    // Qt's rules for the two button values: a move is caused by no button, and a release reports
    // none still held. The `buttons` argument therefore matters for presses and moves alone, and
    // hovering passes NoButton.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, global, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
    // Runs whatever the event posted, so callers can check the result straight away.
    QCoreApplication::processEvents();
}
}

class TableColumnsTest : public DataFixture {
protected:
    // The row's widgets belong to the Qt tree; these pointers only watch them and turn null when
    // they are deleted.
    struct RowWidgets {
        QPointer<QWidget> row;
        QPointer<Toggle> toggle;
        QPointer<Image> selectImage, highlight;
        QPointer<Label> name;
        QPointer<HoverTransitionImageAlpha> hover;
        UserButtons buttons;
    };

    void SetUp() override
    {
        DataFixture::SetUp();
        // The writes reload the record; a missing route would add its own failure toast after theirs.
        Reply("GET", "admin/GetOrgDetails", ServiceReplies::OrgDetails("Acme"));
        StartDataManager();
        data->SetAuthUserData(Auth("usr-2001", "ORG_SUADMIN", "demo-access-usr-2001"));
        window = CurrentScene().View();
        window->window()->resize(900, 500);
        // Mouse events are sent through windowHandle(), which is null until the window has been
        // created natively, so it has to be shown before the first one.
        window->window()->show();
        table = Engine::AddComponent<CountingTable>(window);
        select = Engine::AddComponent<TableColumnSelect>(window);
        names = Engine::AddComponent<TableColumnText>(window);
        buttons = Engine::AddComponent<TableColumnUserButtons>(window);
        // The button column calls this table to refetch after a successful resend or delete, so it
        // must be set before such a press.
        buttons->table = table;
        auto* overlay = new QWidget(window);
        overlay->resize(window->size());
        overlay->hide();
        buttons->Confirm = PopupConfirmView::Create(overlay);
        // Takes the place of a table's selection handler and records the slot and new state of
        // each tick the column reports.
        select->SelectItem = [this](int index, bool on) { selections.emplace_back(index, on); };
        // The columns already exist, and each MakeRow call appends one slot to all three of them.
        // Row i is therefore slot i everywhere, and slots 0 to 2 are the valid ones.
        for (int i = 0; i < 3; ++i) rows.push_back(MakeRow(i));
        StepFrames(2);
        // The pointer starts over the window, above the rows.
        WindowMouse(window, QEvent::MouseMove, Qt::NoButton);
    }

    RowWidgets MakeRow(int i)
    {
        using namespace Builder;
        RowWidgets r;
        r.row = Stack{Picture().Color(TablePalette::RowHover()).Bind(r.highlight),
                      Row{CheckBox({}).Bind(r.toggle), Text({}, TextStyles::Body()).FixedWidth(120).Bind(r.name), Spacer(),
                          PushButton("Dashboard", ButtonStyles::Ghost()).Bind(r.buttons.Dashboard),
                          PushButton("Settings", ButtonStyles::Ghost()).Bind(r.buttons.Settings),
                          PushButton("Resend", ButtonStyles::Ghost()).Bind(r.buttons.ResendEmail),
                          PushButton("Delete", ButtonStyles::Ghost()).Bind(r.buttons.Delete),
                          Text("...", TextStyles::Small()).Visible(false).Bind(r.buttons.Loader)}}
                    .Make(window);
        // The rows start at y 40, 90 and 140 and are 48 high, so they do not overlap and a point
        // in the middle of a cell lies in one row only.
        r.row->setGeometry(0, 40 + i * 50, 900, 48);
        r.selectImage = r.highlight;  // the ticked tint and the hover share the row's background here
        r.hover = Engine::AddComponent<HoverTransitionImageAlpha>(r.highlight);
        r.hover->_image = r.highlight;
        select->AddSlot({r.toggle, nullptr}, r.row, r.hover);
        names->AddSlot(r.name);
        buttons->AddSlot(r.buttons);
        // A child added to a parent that is already visible stays hidden until it is shown itself.
        r.row->show();
        return r;
    }

    QPointer<QWidget> window;
    QPointer<CountingTable> table;
    QPointer<TableColumnSelect> select;
    QPointer<TableColumnText> names;
    QPointer<TableColumnUserButtons> buttons;
    std::vector<RowWidgets> rows;
    std::vector<std::pair<int, bool>> selections;
};

TEST_F(TableColumnsTest, TextCellsTakeTheActiveOrInactiveColourAndClearingKeepsIt)
{
    names->SetProperty(0, "Alex Rivera", true);
    names->SetProperty(1, "kim@example.org", false);
    EXPECT_EQ(rows[0].name->Text(), "Alex Rivera");
    EXPECT_EQ(rows[0].name->Color(), names->_activeColor);
    EXPECT_EQ(rows[1].name->Color(), names->_inactiveColor);
    // Clearing blanks the text alone. The colour stays from the last draw until SetProperty sets
    // it again.
    names->Clear(1);
    EXPECT_EQ(rows[1].name->Text(), "");
    EXPECT_EQ(rows[1].name->Color(), names->_inactiveColor);
    names->SetProperty(7, "out of the page", true);  // no slot: nothing happens

    // A name too long for its cell ends in an ellipsis; its tooltip shows it whole.
    names->SetProperty(2, "Maximiliana Alexandrina Featherstonehaugh-Cholmondeley", true);
    EXPECT_TRUE(rows[2].name->IsTruncated());
    // The tooltip hangs below the label as a child object, so finding a child is the sign that one
    // was added.
    EXPECT_NE(rows[2].name->findChild<QObject*>(), nullptr);
}

TEST_F(TableColumnsTest, CheckboxShownByRowKindAndSetOnlyWhileShown)
{
    // Members and groups go through two overloads of SetProperty: the one without a user always
    // shows the box, while the one with a user hides it for an invitation.
    struct Case {
        const char* row;
        std::function<void(int)> draw;
        bool shown;
    } cases[] = {
        {"a member", [this](int i) { select->SetProperty(i, Member("u-1")); }, true},
        {"an invitation", [this](int i) { select->SetProperty(i, Member("inv-1", true)); }, false},
        {"a group", [this](int i) { select->SetProperty(i); }, true},
        {"a cleared slot", [this](int i) { select->Clear(i); }, false},
    };
    for (const Case& c : cases) {
        c.draw(0);
        EXPECT_EQ(!rows[0].toggle->isHidden(), c.shown) << c.row;
        // Tried after each draw, shown or not: the call must tick a visible box and be ignored for
        // a hidden one, so the box's state has to match its visibility.
        select->SetToggleOn(0, true);
        EXPECT_EQ(rows[0].toggle->IsOn(), c.shown) << c.row << ": a hidden checkbox is never set";
        // All cases share slot 0, so the box is unticked for the next one; otherwise a tick left
        // by the group case could pass for one set on the cleared slot. Doing it without notifying
        // keeps `selections` untouched.
        rows[0].toggle->SetIsOnWithoutNotify(false);
    }
    EXPECT_TRUE(selections.empty()) << "setting a checkbox from the table does not ask the table again";
}

TEST_F(TableColumnsTest, APressOnARowTicksItAndTheHoverFollowsThePointer)
{
    for (int i = 0; i < 3; ++i) select->SetProperty(i, Member(QString("u-%1").arg(i)));
    // Redraws the third row as an invitation, replacing the member just set there.
    select->SetProperty(2, Member("inv-9", true));

    // The pointer is over the name, away from the checkbox: the whole row reacts, not just the
    // box.
    WindowMouse(rows[0].name, QEvent::MouseMove, Qt::NoButton);
    EXPECT_EQ(select->CurrentHover(), rows[0].hover);
    EXPECT_TRUE(rows[0].hover->IsHovering());
    WindowMouse(rows[1].name, QEvent::MouseMove, Qt::NoButton);
    EXPECT_EQ(select->CurrentHover(), rows[1].hover);
    // One row is hovered at a time, so moving to the second row must also end the hover on the
    // first.
    EXPECT_FALSE(rows[0].hover->IsHovering());

    WindowMouse(rows[1].name, QEvent::MouseButtonPress);
    WindowMouse(rows[1].name, QEvent::MouseButtonRelease);
    ASSERT_EQ(selections.size(), 1u);
    // The report holds the slot index and the new state, here slot 1 switched on.
    EXPECT_EQ(selections[0], std::make_pair(1, true));
    EXPECT_TRUE(rows[1].toggle->IsOn());

    // A button of the row takes its own press; an invitation's row has nothing to tick.
    WindowMouse(rows[1].buttons.Dashboard, QEvent::MouseButtonPress);
    WindowMouse(rows[1].buttons.Dashboard, QEvent::MouseButtonRelease);
    WindowMouse(rows[2].name, QEvent::MouseButtonPress);
    WindowMouse(rows[2].name, QEvent::MouseButtonRelease);
    // Had either press been taken as a tick, a second entry would have been added to the one from
    // above.
    EXPECT_EQ(selections.size(), 1u);
}

TEST_F(TableColumnsTest, AShieldOverTheRowsTakesThePointer)
{
    for (int i = 0; i < 3; ++i) select->SetProperty(i, Member(QString("u-%1").arg(i)));
    auto* shield = new Image(window);  // a transparent panel catcher over every row
    shield->SetColor(Palette::Transparent());
    // With its own raycasting off, the image does not count as a target by itself. The blocker
    // component added below is what keeps the pointer from the rows.
    shield->SetRaycastTarget(false);
    shield->setGeometry(window->rect());
    Engine::AddComponent<TableColumnSelectBlocker>(shield);
    shield->show();
    // Siblings stack in order of creation, and raising makes sure that the shield lies above all
    // the rows.
    shield->raise();
    StepFrames(1);

    // The points are still taken from the name's position, but the shield covers them, so hover,
    // press and tick must all fail to reach the row.
    WindowMouse(rows[0].name, QEvent::MouseMove, Qt::NoButton);
    WindowMouse(rows[0].name, QEvent::MouseButtonPress);
    WindowMouse(rows[0].name, QEvent::MouseButtonRelease);
    EXPECT_EQ(select->CurrentHover(), nullptr);
    EXPECT_TRUE(selections.empty());
    EXPECT_FALSE(rows[0].toggle->IsOn());

    // Repeating the same three events without the shield shows that the row was ready to be ticked
    // and that only the shield had held them back.
    delete shield;
    WindowMouse(rows[0].name, QEvent::MouseMove, Qt::NoButton);
    WindowMouse(rows[0].name, QEvent::MouseButtonPress);
    WindowMouse(rows[0].name, QEvent::MouseButtonRelease);
    EXPECT_EQ(selections.size(), 1u);
}

TEST_F(TableColumnsTest, AMemberRowHasDashboardAndSettingsAnInvitationResendAndDelete)
{
    // The last argument says which kind of page the row belongs to: false sets Section to Enduser,
    // true to Trainer. Section is one value for the whole column, so the latest draw decides it,
    // and after these two lines it is Trainer.
    buttons->SetProperty(0, Member("u-1"), false);
    buttons->SetProperty(1, Member("inv-1", true), true);
    // Lists visibility in the order dashboard, settings, resend, delete, so a member reads true,
    // true, false, false and an invitation the opposite.
    const auto shown = [](const UserButtons& b) {
        return std::vector<bool>{!b.Dashboard->isHidden(), !b.Settings->isHidden(), !b.ResendEmail->isHidden(),
                                 !b.Delete->isHidden()};
    };
    EXPECT_EQ(shown(rows[0].buttons), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(shown(rows[1].buttons), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(buttons->Section, OrgDashboardOrgSectionPage::Trainer);
    buttons->Clear(0);
    EXPECT_EQ(shown(rows[0].buttons), (std::vector<bool>{false, false, false, false}));

    std::vector<QString> edited;
    buttons->ShowEditPopup = [&](const OrgUser& u) { edited.push_back(u.Instance); };
    // The slot held u-1 before it was cleared. The press must pass on the member drawn last, u-7.
    buttons->SetProperty(0, Member("u-7"), false);
    rows[0].buttons.Settings->Press();
    EXPECT_EQ(edited, std::vector<QString>{"u-7"});
    EXPECT_EQ(buttons->Section, OrgDashboardOrgSectionPage::Enduser);
}

TEST_F(TableColumnsTest, InvitationCallsConfirmThenSendAndRefetchOnlyOnSuccess)
{
    // Success needs both a 200 status and a Result of "Success". A 200 reply that says "Fail" ends
    // like a 500: the failure text is shown and the table is not fetched again.
    struct Case {
        const char* name;
        bool resend;
        int status;
        const char* reply;
        QString toast;
        int fetches;
    } cases[] = {
        {"resent", true, 200, R"({"Result":"Success"})", MemberRowActions::ResentText, 1},
        {"resend refused", true, 200, R"({"Result":"Fail","Message":"no"})", MemberRowActions::ResendFailedText, 0},
        {"resend 500", true, 500, "{}", MemberRowActions::ResendFailedText, 0},
        {"deleted", false, 200, R"({"Result":"Success"})", MemberRowActions::DeletedText, 1},
        {"delete 500", false, 500, "{}", MemberRowActions::DeleteFailedText, 0},
    };
    const OrgUser invite = Member("inv-42", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The request log, the toasts and the fetch count carry over between cases, so all three
        // are cleared before the next call; the check for exactly one request relies on it.
        service.Log().Clear();
        toasts.clear();
        table->fetches = 0;
        const std::string path = c.resend ? "/api/admin/ResendInviteEmail" : "/api/admin/DeleteInvitation";
        Reply(c.resend ? "POST" : "DELETE", c.resend ? "admin/ResendInviteEmail" : "admin/DeleteInvitation", c.reply,
              c.status);
        buttons->SetProperty(0, invite, false);
        (c.resend ? rows[0].buttons.ResendEmail : rows[0].buttons.Delete)->Press();
        // The press only opens the question. This is an ASSERT because the steps after it use the
        // open popup.
        ASSERT_TRUE(buttons->Confirm->IsOpen());
        EXPECT_EQ(buttons->Confirm->view.InfoText->Text(),
                  c.resend ? "Are you sure you want to resend the invitation email to inv-42@example.org?"
                           : "Are you sure you want to delete this invitation? The user won't be able to sign up anymore.");
        EXPECT_EQ(buttons->Confirm->SubmitButton->Text(), c.resend ? "RESEND" : "DELETE");
        EXPECT_EQ(buttons->Confirm->view.Icon->Color(),
                  c.resend ? buttons->Confirm->iconColorYellow : buttons->Confirm->iconColorRed);

        // The reply is handled only once Pump runs the event loop, so right after the press the
        // call is still under way and the loader can be seen.
        buttons->Confirm->SubmitButton->Press();
        EXPECT_FALSE(rows[0].buttons.Loader->isHidden()) << "the row's loader shows while the call runs";
        // The organisation record's reload after a write may add its own toast later.
        const auto ours = [&] {
            return std::find_if(toasts.begin(), toasts.end(), [&](const Toast& t) { return t.text == c.toast; });
        };
        ASSERT_TRUE(Pump([&] { return ours() != toasts.end(); }));
        EXPECT_TRUE(rows[0].buttons.Loader->isHidden());
        EXPECT_EQ(table->fetches, c.fetches);
        const auto sent = service.Log().ForPath(path);
        ASSERT_EQ(sent.size(), 1u);
        // The invitation's id travels as a query value, for the POST and the DELETE alike.
        EXPECT_EQ(sent[0].QueryValue("invitation"), "inv-42");
        if (c.status == 500) {
            // A server error leaves two toasts, the general one and then the action's own. This
            // check must stop the test when there is no earlier one, because std::prev on the
            // first element is undefined.
            ASSERT_NE(ours(), toasts.begin());
            EXPECT_EQ(std::prev(ours())->text, ApiFailureToasts::GenericText) << "the runner's own toast comes first";
        }
    }
}

TEST_F(TableColumnsTest, CancellingTheConfirmationSendsNothing)
{
    buttons->SetProperty(0, Member("inv-5", true), false);
    rows[0].buttons.ResendEmail->Press();
    buttons->Confirm->CancelButton->Press();
    rows[0].buttons.Delete->Press();
    buttons->Confirm->CancelButton->Press();
    // A request would leave only with later frames and events, so they are given time to run;
    // without them the empty log would prove nothing.
    StepFrames(5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(service.Log().ForPath("/api/admin/ResendInviteEmail").empty());
    EXPECT_TRUE(service.Log().ForPath("/api/admin/DeleteInvitation").empty());
    EXPECT_EQ(table->fetches, 0);
}

TEST_F(TableColumnsTest, ADashboardThatCannotOpenGivesThePageBack)
{
    auto* blocker = new QWidget(window);
    blocker->hide();
    // The column shows this widget while a dashboard is being opened, so the page cannot be used
    // meanwhile. It is set before the press, which shows it at once.
    buttons->_blocker = blocker;
    Reply("GET", "Admin/AuthenticateAsEndUser", "{}", 500);
    buttons->SetProperty(0, Member("u-31"), false);
    rows[0].buttons.Dashboard->Press();
    EXPECT_FALSE(blocker->isHidden());
    // The emptiness test comes first because back() on an empty list is undefined. The wait ends
    // on the specific failure text, so a general toast arriving before it does not end the wait
    // early.
    ASSERT_TRUE(Pump([&] { return !toasts.empty() && toasts.back().text == MemberRowActions::DashboardFailedText; }));
    EXPECT_TRUE(blocker->isHidden());
    EXPECT_TRUE(rows[0].buttons.Loader->isHidden());
    // The failed attempt must also leave no scene change pending, or the page would be visible
    // again but still count as leaving.
    EXPECT_FALSE(data->IsSceneLoading());
}

TEST_F(TableColumnsTest, AGroupsSettingsOpensTheGroupItShows)
{
    auto* column = Engine::AddComponent<TableColumnGroupButtons>(window);
    auto* settings = new Button("Settings", window);
    column->AddSlot({settings});
    std::vector<QString> opened;
    // The handler receives the group stored by SetProperty, so the press must report "grp-7"; the
    // button itself knows no id.
    column->ShowEditGroup = [&](const OrgGroup& g) { opened.push_back(g.Instance); };
    OrgGroup g;
    g.Instance = "grp-7";
    column->SetProperty(0, g);
    EXPECT_FALSE(settings->isHidden());
    settings->Press();
    EXPECT_EQ(opened, std::vector<QString>{"grp-7"});
    column->Clear(0);
    EXPECT_TRUE(settings->isHidden());
}

TEST_F(TableColumnsTest, TheActivityCellShowsTheBucketWithTheDateInItsTooltip)
{
    auto* column = Engine::AddComponent<TableColumnActivity>(window);
    // The clock stands at 15:00, so the session of 3 March at 00:00 lies 7 days and 15 hours back.
    // It still counts as Active, because the age is taken from the start of today.
    column->Now = [] { return QDateTime(QDate(2025, 3, 10), QTime(15, 0)); };
    auto* icon = new Image(window);
    auto* text = new Label({}, window);
    column->AddSlot(icon, text);
    OrgUser u = Member("u-1");
    u.LastSessionDate = "2025-03-03 00:00:00";
    column->SetProperty(0, u, true);
    EXPECT_EQ(text->Text(), "Active");
    // Only an icon and a label were handed to AddSlot; the tooltip is found through the column's
    // own record of the slot.
    EXPECT_EQ(column->_activityRows[0].Tooltip->Text, "Mar 03, 2025");
    EXPECT_FALSE(icon->isHidden());
    EXPECT_EQ(text->Color(), column->_activeColor);

    u.LastSessionDate.clear();
    u.IsInvite = true;
    // An empty date gives no tooltip, and the invitation flag decides the word Pending. The last
    // argument is true as before, yet the colour is now the inactive one: being an invitation
    // outweighs it.
    column->SetProperty(0, u, true);
    EXPECT_EQ(text->Text(), "Pending");
    EXPECT_EQ(column->_activityRows[0].Tooltip->Text, "");
    EXPECT_EQ(text->Color(), column->_inactiveColor) << "an invitation's activity is drawn inactive";

    // With false as the last argument the cell is blanked and its icon hidden, whatever the user's
    // data would have shown.
    column->SetProperty(0, u, false);
    EXPECT_EQ(text->Text(), "");
    EXPECT_TRUE(icon->isHidden());
}
