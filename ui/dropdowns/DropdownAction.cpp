/*
 * Fill, in the header, drives BeginFill, then FillEntry for each item, then EndFill, reusing one
 * set of rows between fills. Opening and closing go through TogglePanel, whether they come from
 * the button, an entry, Escape or the blocker, so arrow, blocker and panel change together.
 * FillEntry and EndFill use _rows unchecked and must follow a BeginFill that returned true.
 */
#include "ui/dropdowns/DropdownAction.h"

#include "engine/core/EngineObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/input/Input.h"
#include "ui/dropdowns/PanelBlocker.h"

#include <algorithm>

void DropdownActionItem::Init(const QString& text, std::function<void()> onClick)
{
    auto* row = qobject_cast<QWidget*>(Host());
    // The row may itself be the button, so it is tried before its children.
    if (!_button && row) _button = qobject_cast<Button*>(row) ? qobject_cast<Button*>(row) : row->findChild<Button*>();
    if (!_text && row) _text = row->findChild<Label*>();
    if (_text) _text->SetText(text);
    else if (_button) _button->SetText(text);
    if (!_button) return;
    // Rows are reused by later fills; without this, a click would also run the action of an
    // earlier fill.
    _button->onClick.RemoveAllListeners();
    _button->onClick.AddListener(std::move(onClick));
}

void DropdownAction::Awake()
{
    if (!_rectTransform) _rectTransform = Panel();
}

void DropdownAction::Update()
{
    if (Input::GetKeyDown(Qt::Key_Escape) && IsOpen()) TogglePanel(false);
}

QWidget* DropdownAction::Panel() const { return qobject_cast<QWidget*>(Host()); }

bool DropdownAction::IsOpen() const { return Panel() && Engine::ActiveSelf(Panel()); }

QWidget* DropdownAction::Entry(int index) const { return _rows ? _rows->At(index) : nullptr; }

bool DropdownAction::BeginFill(int count)
{
    // Zero means not measured yet. Without a template the height stays 0 and a later fill tries
    // again.
    if (_templateHeight == 0 && _entryTemplate) {
        // Measured once on a throw-away entry, as the layout would size it.
        auto* probe = new QWidget;
        QWidget* entry = _entryTemplate(probe);
        _templateHeight = float(PanelPlacement::RowHeight(entry));
        delete probe;
    }
    if (count == 0) {
        Disable();
        return false;
    }
    if (_arrow) Engine::SetActive(_arrow, true);
    if (_button) _button->SetInteractable(true);
    if (!_rows && _container && _entryTemplate) _rows = std::make_unique<ListContainer>(_container, _entryTemplate);
    // False also when the container or the template is not set, which keeps Fill from reaching the
    // calls that need _rows.
    return _rows != nullptr;
}

void DropdownAction::FillEntry(int index, const QString& label, std::function<void()> action)
{
    QWidget* row = _rows->Row(index);
    if (!row) return;
    auto* item = Engine::GetComponent<DropdownActionItem>(row);
    if (!item) item = Engine::AddComponent<DropdownActionItem>(row);
    // The caller's action runs even when this dropdown has gone meanwhile; the closing does not.
    item->Init(label, [close = WhileAlive(this, [this] { TogglePanel(false); }), action] {
        // Closing comes first, so the action already finds the menu closed and may open it again.
        close();
        action();
    });
    Engine::SetActive(row, true);
}

void DropdownAction::EndFill(int count)
{
    _rows->Trim(count);
    // With entries 40 high and the limit at 300, 3 entries give 120, while 10 would need 400 and
    // get 300.
    if (_rectTransform) _rectTransform->setFixedHeight(int(std::min(_templateHeight * count, float(_maxHeight))));
}

void DropdownAction::Disable()
{
    if (_arrow) Engine::SetActive(_arrow, false);
    if (_button) _button->SetInteractable(false);
}

void DropdownAction::TogglePanel(bool toggle)
{
    QWidget* panel = Panel();
    if (!panel) return;
    // The arrow shows the open state instead of turning at every call.
    if (_arrow) _arrow->SetRotation(toggle ? 180 : 0);
    // Made at the first opening and then switched on and off with the panel. If it is destroyed
    // meanwhile, the QPointer turns null and the next opening makes another.
    if (toggle && !_blocker) {
        _blocker = PanelBlocker::Create(panel, this, [this] { TogglePanel(false); });
    }
    if (_blocker) Engine::SetActive(_blocker, toggle);
    if (toggle && _button) PanelPlacement::PlaceBeside(panel, _button, PanelPlacement::OpensDownward(_button));
    Engine::SetActive(panel, toggle);
    // Raised last, which puts the panel in front of its sibling widgets.
    if (toggle) panel->raise();
}

void DropdownAction::SwitchTogglePanel() { TogglePanel(!IsOpen()); }
