// Listeners that destroy widgets while the raising control is still at work: nothing may
// touch a destroyed object (run under a sanitizer build these fail loudly when it does).
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "tests/engine/widgets/MouseHelpers.h"
#include "tests/engine/widgets/WidgetFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QStringList>

namespace {
class CallbackSafetyTest : public WidgetFixture {
protected:
    // Objects given to deleteLater stay alive until their DeferredDelete event is delivered, and
    // the tests run no event loop that would do so. The null receiver means the events of all
    // objects.
    void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
}

TEST_F(CallbackSafetyTest, GroupSurvivesAnOffListenerThatDestroysAnotherMember)
{
    ToggleGroup group;
    auto* a = new Toggle("a", window.get());
    auto* b = new Toggle("b", window.get());
    QPointer<Toggle> c = new Toggle("c", window.get());
    for (Toggle* t : {a, b, c.data()}) t->SetGroup(&group);
    // Switched on before any listener is attached, so the recorded events hold just the change
    // from a to b.
    a->SetIsOn(true);
    QStringList events;
    a->onValueChanged.AddListener([&](bool on) {
        events << QString("a:%1").arg(on);
        delete c.data();  // a later member, while the group is still switching the others off
    });
    b->onValueChanged.AddListener([&](bool on) { events << QString("b:%1").arg(on); });
    // Turning b on makes the group switch a off, and a's listener deletes c in the middle of that
    // pass. The group must then step over c, and b must still raise its own change, after a's.
    b->SetIsOn(true);
    EXPECT_TRUE(c.isNull());
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    EXPECT_EQ(events, QStringList({"a:0", "b:1"}));
    // The destroyed toggle has left the group's list, so later passes over the members do not meet
    // it.
    EXPECT_EQ(group.Toggles().size(), 2u);
}

TEST_F(CallbackSafetyTest, ClearingAGroupSurvivesAListenerThatDestroysMembersOrTheGroup)
{
    // Created with new because the listener deletes it; a group on the stack would be destroyed
    // twice.
    auto* group = new ToggleGroup;
    QPointer<ToggleGroup> groupGuard(group);
    auto* a = new Toggle("a", window.get());
    QPointer<Toggle> b = new Toggle("b", window.get());
    a->SetGroup(group);
    b->SetGroup(group);
    a->SetIsOn(true);
    int offs = 0;
    a->onValueChanged.AddListener([&](bool on) {
        if (on) return;
        ++offs;
        delete b.data();
        delete group;
    });
    // The off notice of a deletes both the other member and the group whose method is still
    // running. Once the listener returns, that method may touch neither its members nor its own
    // fields.
    group->SetAllTogglesOff();
    EXPECT_EQ(offs, 1);
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(groupGuard.isNull());
    EXPECT_FALSE(a->IsOn());
}

TEST_F(CallbackSafetyTest, DropdownDestroyedByItsListenerFromAListClick)
{
    QPointer<Dropdown> dropdown = new Dropdown(window.get());
    dropdown->setGeometry(20, 20, 180, 36);
    dropdown->show();
    dropdown->AddOptions({"One", "Two", "Three"});
    std::vector<int> seen;
    // This runs from a click on a list item, so both the item's click handling and the dropdown's
    // value change are still on the call stack when the dropdown goes away.
    dropdown->onValueChanged.AddListener([&](int v) {
        seen.push_back(v);
        delete dropdown.data();  // e.g. the screen rebuilds its form on a pick
    });
    Mouse::Click(dropdown.data());
    ASSERT_TRUE(dropdown->IsExpanded());
    // Fetched while the dropdown still exists, because afterwards there is nobody left to ask for
    // the list.
    QPointer<QWidget> list = dropdown->ListPanel();
    ASSERT_FALSE(list.isNull());
    auto items = list->findChildren<Selectable*>("Item");
    ASSERT_EQ(items.size(), 3);
    Mouse::Click(items[2]);
    EXPECT_TRUE(dropdown.isNull());
    EXPECT_EQ(seen, std::vector<int>({2}));
    // The list may outlive its dropdown for a moment, since the clicked item inside it is still
    // handling the event, but it has to be off the screen already. The flush below then has to
    // remove it.
    ASSERT_TRUE(list.isNull() || !list->isVisible()) << "the list of a destroyed dropdown does not stay open";
    FlushDeletes();
    EXPECT_TRUE(list.isNull());
    EXPECT_TRUE(window->findChildren<Canvas*>().isEmpty()) << "list canvas and blocker go with it";
}

TEST_F(CallbackSafetyTest, DestroyedDropdownTakesItsOpenListAndBlocker)
{
    auto* dropdown = new Dropdown(window.get());
    dropdown->setGeometry(20, 20, 180, 36);
    dropdown->show();
    dropdown->AddOptions(QStringList{"One", "Two"});
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    delete dropdown;
    // isHidden looks at the canvas's own state, whereas a false isVisible could also come from a
    // hidden parent.
    for (Canvas* c : window->findChildren<Canvas*>()) EXPECT_TRUE(c->isHidden()) << qPrintable(c->objectName());
    FlushDeletes();
    // The list and its blocker are canvases under the window, not children of the dropdown, so
    // deleting the dropdown does not remove them through Qt's parent ownership.
    EXPECT_TRUE(window->findChildren<Canvas*>().isEmpty());
}

TEST_F(CallbackSafetyTest, FieldDestroyedByItsEndOfEditListener)
{
    QPointer<InputField> field = new InputField(window.get());
    field->setGeometry(10, 10, 200, 36);
    field->show();
    field->ActivateInputField();
    ASSERT_TRUE(field->IsFocused());
    QStringList ended;
    field->onEndEdit.AddListener([&](const QString& text) {
        ended << text;
        delete field.data();
    });
    // The listener runs inside this call and deletes the field, so nothing after the notice may
    // use the field again.
    field->DeactivateInputField();
    EXPECT_TRUE(field.isNull());
    // Exactly one entry, and an empty one because nothing was typed: the destruction must not
    // raise a second end of edit.
    EXPECT_EQ(ended, QStringList({""}));
}

TEST_F(CallbackSafetyTest, FieldDeletedLaterByItsReturnListener)
{
    QPointer<InputField> field = new InputField(window.get());
    field->setGeometry(10, 10, 200, 36);
    field->show();
    field->ActivateInputField();
    int ended = 0;
    field->onEndEdit.AddListener([&](const QString&) {
        ++ended;
        // Unlike in the test above, the field lives on until the flush, so the rest of the key
        // handling still works on a valid object.
        field->deleteLater();
    });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    // Sent to the inner editor, the widget that receives typed keys, rather than to the field
    // around it.
    QCoreApplication::sendEvent(field->Editor(), &press);
    EXPECT_EQ(ended, 1);
    FlushDeletes();
    EXPECT_TRUE(field.isNull());
}

TEST_F(CallbackSafetyTest, PointerListenerThatDestroysItsControlEndsTheDelivery)
{
    for (const char* notice : {"down", "scroll"}) {
        // Made anew for each notice, because each pass destroys its button.
        QPointer<Button> button = new Button("Close", window.get());
        button->setGeometry(10, 10, 120, 36);
        button->show();
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        auto* events = PointerEvents::On(button.data());
        events->SetWantsPress(true);
        events->SetWantsScroll(true);
        // Deletes the very widget whose event is being delivered. Neither the remaining handling
        // of the event nor the button's own press logic may run on it afterwards.
        auto destroy = [&](const PointerEventData&) { delete button.data(); };
        if (QString(notice) == "down") events->onDown.AddListener(destroy);
        else events->onScroll.AddListener(destroy);
        Mouse::Move(button.data(), QPoint(20, 20));
        if (QString(notice) == "down") Mouse::Press(button.data(), QPoint(20, 20));
        else Mouse::Wheel(button.data(), QPoint(20, 20), 1);
        EXPECT_TRUE(button.isNull()) << notice;
        EXPECT_EQ(clicks, 0) << notice;
    }
}
