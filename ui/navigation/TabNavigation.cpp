/*
 * Moves the selection through a form's list of controls on Tab and drops it on Escape or Enter.
 * Update decides whether this form answers the Tab, moves the selection and optionally scrolls to
 * it; LateUpdate then handles the keys that end navigation. An application-wide event filter
 * withholds the form's Tab presses from Qt's own focus handling. The shared Live list lets enabled
 * forms see each other, and selectedInput remembers where this form last moved, so it can go on
 * after the focus is lost.
 */
#include "ui/navigation/TabNavigation.h"

#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/FocusSystem.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/LayoutUtility.h"
#include "engine/widgets/ScrollView.h"
#include "ui/dropdowns/DropdownPlaceholder.h"
#include "ui/navigation/TabTarget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>

namespace {
// The navigations alive, so one form leaves a focus held by another form's list alone.
std::vector<QPointer<TabNavigation>>& Live()
{
    // Shared by all instances: OnEnable adds a form, OnDisable removes it along with dead entries.
    static std::vector<QPointer<TabNavigation>> live;
    return live;
}

bool TabDown() { return Input::GetKeyDown(Qt::Key_Tab) || Input::GetKeyDown(Qt::Key_Backtab); }

// Qt reports Shift+Tab as Backtab.
bool Backward() { return Input::GetKeyDown(Qt::Key_Backtab) || Input::GetKey(Qt::Key_Shift); }
}

TabTarget* TabNavigation::TabTargetOf(QWidget* control)
{
    // The control itself comes first, then behaviours directly on it; deeper children are not
    // searched.
    if (!control) return nullptr;
    if (auto* t = dynamic_cast<TabTarget*>(control)) return t;
    for (QObject* child : control->children())
        if (auto* b = qobject_cast<Behaviour*>(child); b && !b->IsDestroyed())
            if (auto* t = dynamic_cast<TabTarget*>(b)) return t;
    return nullptr;
}

bool TabNavigation::IsMultilineFieldSelected()
{
    if (auto* field = qobject_cast<InputField*>(FocusSystem::Get().CurrentSelected()))
        return field->Lines() == InputField::LineType::MultiLine;
    // A bare Qt editor holding the keyboard outside the toolkit's fields.
    QWidget* keys = QApplication::focusWidget();
    // A read-only editor takes no line breaks, so Enter need not be left to it.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(keys)) return !plain->isReadOnly();
    if (auto* rich = qobject_cast<QTextEdit*>(keys)) return !rich->isReadOnly();
    return false;
}

bool TabNavigation::IsDropdownFieldSelected()
{
    Selectable* focused = FocusSystem::Get().CurrentSelected();
    return qobject_cast<Dropdown*>(focused) != nullptr || qobject_cast<DropdownPlaceholder*>(focused) != nullptr;
}

void TabNavigation::RemoveFocus()
{
    FocusSystem::Get().ClearSelection();
    // A bare Qt editor can hold the keyboard without being the toolkit's selection.
    if (QWidget* keys = QApplication::focusWidget()) keys->clearFocus();
}

int TabNavigation::IndexOf(const Selectable* s) const
{
    if (!s) return -1;
    for (std::size_t i = 0; i < selectables.size(); ++i)
        if (selectables[i] == s) return int(i);
    return -1;
}

bool TabNavigation::Usable(const Selectable* s) const
{
    // A control that cannot take the selection would swallow the key press.
    return s && Engine::ActiveInHierarchy(s) && s->IsInteractable();
}

Selectable* TabNavigation::FindNextSelectable(int current, bool backward, bool wrap) const
{
    const int n = int(selectables.size());
    if (n < 2) return nullptr;
    // Outside the list, forward starts before the first control and backward after the last.
    if (current < 0 || current >= n) current = backward ? n : -1;
    // From a listed control, the last try with wrap is that control itself, so a lone usable one
    // keeps the selection.
    for (int tries = 1; tries <= n; ++tries) {
        int i = backward ? current - tries : current + tries;
        if (!wrap && (i < 0 || i >= n)) return nullptr;
        // C++ remainders keep the sign, so n is added: with n 3, -1 becomes 2 and 3 becomes 0.
        i = ((i % n) + n) % n;
        if (Usable(selectables[std::size_t(i)])) return selectables[std::size_t(i)];
    }
    return nullptr;
}

void TabNavigation::SelectFirstSelectable()
{
    for (const auto& s : selectables) {
        if (!Usable(s)) continue;
        Selectable* first = s;
        first->Select();
        selectedInput = first;
        if (TabTarget* target = TabTargetOf(first)) target->TabEnter();
        return;
    }
}

void TabNavigation::HandleHotkeySelect(bool backward, bool wrap)
{
    QPointer<Selectable> focused = FocusSystem::Get().CurrentSelected();
    if (auto* field = qobject_cast<InputField*>(focused.data())) {
        QString text = field->Text();
        // Tabs at the end of the text are taken as left by the key press and removed before moving
        // on.
        if (text.endsWith(u'\t')) {
            while (text.endsWith(u'\t')) text.chop(1);
            field->SetText(text);
        }
    }
    // Told before the search, so TabHide runs even when no control can take the selection.
    if (focused)
        if (TabTarget* target = TabTargetOf(focused)) target->TabHide();
    if (focused && Engine::ActiveInHierarchy(focused)) {
        Selectable* next = FindNextSelectable(IndexOf(focused), backward, wrap);
        // The selection stays where it is rather than jumping to the first control.
        if (!next) return;
        QPointer<Selectable> guard(next);
        next->Select();
        // Selecting may run handlers that destroy the control; then there is nothing to remember
        // or enter.
        if (!guard) return;
        selectedInput = next;
        if (TabTarget* target = TabTargetOf(next)) target->TabEnter();
        return;
    }
    SelectFirstSelectable();
}

void TabNavigation::ScrollToSelection()
{
    if (!selectedInput) return;
    ScrollView* view = nullptr;
    for (QWidget* w = selectedInput->parentWidget(); w && !view; w = w->parentWidget())
        view = qobject_cast<ScrollView*>(w);
    if (!view || !view->Content()) return;
    // The layout must be current before the control's position is read.
    LayoutUtility::ForceRebuildLayoutImmediate(view);
    // The control's top comes to the top of the view.
    const int y = selectedInput->mapTo(view->Content(), QPoint(0, 0)).y();
    view->verticalScrollBar()->setValue(y);
}

bool TabNavigation::Holds(const QWidget* widget) const
{
    if (!widget) return false;
    // isAncestorOf is false for the widget itself, hence the separate equality test.
    if (auto* host = qobject_cast<QWidget*>(Host()); host && (host == widget || host->isAncestorOf(widget)))
        return true;
    // Listed controls need not be inside the host.
    for (const auto& s : selectables)
        if (s && (s == widget || s->isAncestorOf(widget))) return true;
    return false;
}

void TabNavigation::OnEnable()
{
    Live().push_back(this);
    if (qApp) qApp->installEventFilter(this);
}

void TabNavigation::OnDisable()
{
    std::erase_if(Live(), [this](const QPointer<TabNavigation>& n) { return !n || n == this; });
    if (qApp) qApp->removeEventFilter(this);
}

bool TabNavigation::eventFilter(QObject* watched, QEvent* event)
{
    // An application filter also sees objects that are not widgets, which must not reach the cast
    // below.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) return false;
    // The frame's Tab handling moves the focus; Qt moving it too would skip a control.
    return IsActiveAndEnabled() && Holds(static_cast<QWidget*>(watched));
}

void TabNavigation::Update()
{
    if (!TabDown()) return;
    Selectable* focused = FocusSystem::Get().CurrentSelected();
    const bool owned = IndexOf(focused) >= 0;
    bool otherOwns = false;
    for (const auto& n : Live())
        if (n && n != this && n->IsActiveAndEnabled() && n->IndexOf(focused) >= 0) otherOwns = true;
    // The Tab is ours if the focus is in our list, or if we have a remembered control and no other
    // active form lists the focus. Otherwise the frame is marked so that LateUpdate skips it.
    if (!owned && (!selectedInput || otherOwns)) {
        _tabEndedFrame = Time::FrameCount();
        return;
    }
    HandleHotkeySelect(Backward(), true);
    if (ScrollToView) ScrollToSelection();
}

void TabNavigation::LateUpdate()
{
    // Late, so that a popup's Return rule this frame still sees the control that had the focus.
    if (_tabEndedFrame == Time::FrameCount()) return;
    const bool escape = Input::GetKeyDown(Qt::Key_Escape);
    const bool enter = Input::GetKeyDown(Qt::Key_Return) || Input::GetKeyDown(Qt::Key_Enter);
    // Enter belongs to the text in a multi-line field, so there only Escape ends navigation.
    if (escape || (enter && !IsMultilineFieldSelected() && CanEnterNavigate)) {
        RemoveFocus();
        // Forgotten, so a later Tab with the focus outside the list is not taken up by this form.
        selectedInput = nullptr;
    }
}
