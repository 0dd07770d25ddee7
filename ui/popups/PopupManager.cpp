/*
 * Runs one popup from opening to closing, with its busy state held in _buttons: the optional is
 * set while a submission has the buttons disabled and empty otherwise. ShowPopup wires the two
 * buttons; a click goes to SubmitFlow or CancelFlow, and Update leads Return to the same
 * RunSubmit. Submit must end in PostSubmit or HidePopup, which both restore the buttons. HidePopup
 * also decides whether the overlay closes. Two statics shared by all popups keep one key press
 * from submitting twice.
 */
#include "ui/popups/PopupManager.h"

#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/popups/PopupFrameView.h"
#include "ui/popups/PopupScrollScaler.h"

#include <QDebug>
#include <algorithm>
#include <exception>

namespace {
// Position among the parent's direct children, 0 without a parent. Qt stacks later siblings above
// earlier ones, so a larger index lies nearer the top.
int SiblingIndex(const QWidget* w)
{
    const QWidget* parent = w ? w->parentWidget() : nullptr;
    if (!parent) return 0;
    return int(parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).indexOf(const_cast<QWidget*>(w)));
}

// Skips buttons under a hidden widget between the popup and the button.
bool ActiveUnder(const QWidget* w, const QWidget* root)
{
    for (; w && w != root; w = w->parentWidget())
        if (!Engine::ActiveSelf(w)) return false;
    return true;
}

// Return in a multi-line field types a line break; in a plain dropdown it picks an option.
bool FocusTakesReturn()
{
    return TabNavigation::IsMultilineFieldSelected() || TabNavigation::IsDropdownFieldSelected();
}
}

PopupManager::PopupManager(const PopupFrameView& frame) { UseFrame(frame); }

QPointer<PopupManager> PopupManager::s_enterSubmitter;

void PopupManager::UseFrame(const PopupFrameView& frame)
{
    _popupScrollScaler = frame.scaler;
    SubmitButton = frame.submit;
    CancelButton = frame.cancel;
    PopupParent = frame.layer;
}

QWidget* PopupManager::PopupWidget() const
{
    QObject* host = Host();
    return host && host->isWidgetType() ? static_cast<QWidget*>(host) : nullptr;
}

bool PopupManager::IsOpen() const { return Host() && Engine::ActiveSelf(Host()); }

void PopupManager::Awake()
{
    if (!_popupScrollScaler && Host()) _popupScrollScaler = Engine::GetComponent<PopupScrollScaler>(Host());
}

void PopupManager::Start()
{
    if (PointerCursor* cursors = PointerCursor::Instance()) cursors->AssignHoverEventsToChildren(PopupWidget());
}

void PopupManager::OnDisable()
{
    // Closed some other way than HidePopup: never leave the buttons disabled for the next opening.
    if (_buttons) ToggleButtons(true);
}

void PopupManager::ShowPopup()
{
    if (SubmitButton) {
        // Opening again must replace the listeners: left in place, they would run SubmitFlow twice
        // per click after the second opening. Listeners added elsewhere are dropped too.
        SubmitButton->onClick.RemoveAllListeners();
        SubmitButton->onClick.AddListener(this, [this] { SubmitFlow(); });
    }
    if (CancelButton) {
        CancelButton->onClick.RemoveAllListeners();
        CancelButton->onClick.AddListener(this, [this] { CancelFlow(true); });
    }
    if (!PopupParent && PopupWidget()) PopupParent = PopupWidget()->parentWidget();
    if (PopupParent) Engine::SetActive(PopupParent, true);
    // Set anew on each opening, so a derived popup that wants the overlay kept must clear it after
    // this point.
    _isHideParentAfterClose = true;
    if (Host()) Engine::SetActive(Host(), true);
}

void PopupManager::SubmitFlow()
{
    ToggleButtons(false);
    RunSubmit();
}

void PopupManager::RunSubmit()
{
    // Kept: every popup's submit goes through here, and a submit may close the screen.
    QPointer<PopupManager> self(this);
    try {
        Submit();
    } catch (const std::exception& e) {
        qWarning() << "[Popup] submit failed:" << e.what();
        if (self) PostSubmit();
    } catch (...) {
        qWarning() << "[Popup] submit failed";
        if (self) PostSubmit();
    }
}

void PopupManager::PostSubmit() { ToggleButtons(true); }

void PopupManager::CancelFlow(bool isResetFields) { HidePopup(isResetFields); }

bool PopupManager::HidePopup(bool isResetFields)
{
    // Done before OnClose, since nothing here may be touched once that callback has destroyed the
    // popup.
    ToggleButtons(true);
    // Every popup closes through here, and its opener's close callback may destroy it.
    if (!OnClose()) return false;
    if (Host()) Engine::SetActive(Host(), false);
    if (PopupParent && _isHideParentAfterClose) {
        // Counted after the host is hidden. The layer's first child stays active, so one is left
        // when the last popup closes and the layer closes with it; 2 means another popup is still
        // open.
        int active = 0;
        for (QWidget* child : PopupParent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (Engine::ActiveSelf(child)) ++active;
        Engine::SetActive(PopupParent, active > 1);
    }
    if (isResetFields) ResetFields();
    return true;
}

void PopupManager::ToggleButtons(bool isInteractable)
{
    if (!isInteractable) {
        // A nested disable keeps what the first one recorded, so nothing stays disabled.
        if (!_buttons) _buttons.emplace();
        QWidget* root = PopupWidget();
        if (!root) return;
        QList<Button*> all;
        if (auto* b = qobject_cast<Button*>(root)) all.append(b);
        all.append(root->findChildren<Button*>());
        for (Button* b : all) {
            if (!ActiveUnder(b, root)) continue;
            // A button that was already disabled is not recorded, so the restore leaves it
            // disabled.
            if (!b->Interactable()) continue;
            _buttons->emplace_back(b);
            b->SetInteractable(false);
        }
        return;
    }
    if (!_buttons) return;
    // Emptied before the buttons are enabled, so code reacting to that already sees IsSubmitting()
    // as false.
    const auto recorded = std::move(*_buttons);
    _buttons.reset();
    for (const auto& b : recorded)
        if (b) b->SetInteractable(true);
}

bool PopupManager::EnterPressedForThisPopup() const
{
    if (DisableEnterToSubmit) return false;
    if (!Input::GetKeyDown(Qt::Key_Return) && !Input::GetKeyDown(Qt::Key_Enter)) return false;
    if (FocusTakesReturn()) return false;
    // While a submission runs its submit button is disabled, which stops a second Return here.
    if (!SubmitButton || !SubmitButton->IsInteractable()) return false;
    return true;
}

void PopupManager::Update()
{
    if (!EnterPressedForThisPopup()) return;
    // One key press submits at most one popup, even one that a submit opened this frame.
    if (s_enterSubmitter && s_enterSubmitFrame == Time::FrameCount()) return;
    std::vector<PopupManager*> open = SceneManager::Get().FindAll<PopupManager>();
    // Sorts bottom to top, so the last entry is the topmost popup and only that one goes on.
    std::stable_sort(open.begin(), open.end(), [](const PopupManager* a, const PopupManager* b) {
        return SiblingIndex(a->PopupWidget()) < SiblingIndex(b->PopupWidget());
    });
    if (open.empty() || open.back() != this) return;
    // Stamped before RunSubmit, because the submit may open another popup or destroy this one.
    s_enterSubmitFrame = Time::FrameCount();
    s_enterSubmitter = this;
    ToggleButtons(false);
    RunSubmit();
}
