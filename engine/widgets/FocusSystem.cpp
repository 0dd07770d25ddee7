#include "engine/widgets/FocusSystem.h"

#include "engine/widgets/Selectable.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

FocusSystem& FocusSystem::Get()
{
    static FocusSystem* system = new FocusSystem;  // lives as long as the application
    return *system;
}

void FocusSystem::Install()
{
    static bool installed = false;
    if (installed || !qApp) return;
    installed = true;
    qApp->installEventFilter(&Get());
    // Qt's keyboard focus is the one focus: wherever it moves (Tab, a click, setFocus), the
    // selection follows; Select() in turn gives the control Qt's focus.
    QObject::connect(qApp, &QApplication::focusChanged, &Get(), &FocusSystem::OnFocusChanged);
}

void FocusSystem::OnFocusChanged(QWidget* /*old*/, QWidget* now)
{
    if (!now) return;  // the window lost the keyboard: Qt keeps its focus widget, the selection stays
    Selectable* s = SelectableAt(now);
    if (s && s != _selected && s->IsInteractable()) SetSelected(s);
    else if (!s && _selected) SetSelected(nullptr);  // the keyboard went to a widget of no control
}

bool FocusSystem::SetSelected(Selectable* selectable)
{
    const QPointer<Selectable> wanted(selectable);
    const auto stands = [&] { return wanted && _selected == wanted; };
    if (_changing) return stands();
    ReleasePanel();
    if (selectable && !wanted) return false;  // the panel's listeners destroyed it
    if (_selected == wanted) return stands();
    // Reentrant changes (a deselect notice that selects something) are refused, as they
    // would leave the two notices out of order.
    _changing = true;
    QPointer<Selectable> previous = _selected;
    _selected = wanted;
    if (previous) previous->NotifySelected(false);
    if (_selected) _selected->NotifySelected(true);
    _changing = false;
    emit SelectionChanged(previous, _selected);
    return stands();
}

void FocusSystem::SetSelectedPanel(QWidget* panel)
{
    if (_changing || _panel == panel) return;
    ReleasePanel();
    if (_selected) SetSelected(nullptr);
    _panel = panel;
}

void FocusSystem::ReleasePanel()
{
    QPointer<QWidget> panel = _panel;
    _panel = nullptr;
    if (panel) emit PanelDeselected(panel);
}

Selectable* FocusSystem::SelectableAt(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* s = qobject_cast<Selectable*>(w)) return s;
    return nullptr;
}

void FocusSystem::ResetForTests()
{
    _changing = false;
    _selected = nullptr;
    _panel = nullptr;
}

bool FocusSystem::eventFilter(QObject* watched, QEvent* event)
{
    // Seen once at the window, before Qt hands the press to the widget under the pointer.
    if (event->type() != QEvent::MouseButtonPress || !watched->isWindowType()) return false;
    auto* window = static_cast<QWindow*>(watched);
    QWidget* top = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) top = w;
    if (!top) return false;
    const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
    QWidget* hit = top->childAt(pos);
    if (!hit) hit = top;
    Selectable* s = SelectableAt(hit);
    ReleasePanel();  // a panel is no control: any press takes its focus away
    // A control that is not interactable does not take the selection, and clears it.
    if (s != _selected && !(s && s->IsInteractable())) SetSelected(nullptr);
    return false;
}
