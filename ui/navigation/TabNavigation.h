#pragma once
// Keyboard order of a form: Tab and Shift+Tab move the focus through `selectables` (inactive
// ones skipped, wrapping at both ends); Escape, and Return or keypad Enter outside a
// multi-line field, drop the focus. Qt's own Tab chain is held back inside the form so the
// focus moves once.
//
// Controls that open on entry (a dropdown whose list shows while it holds the focus) take
// part through TabTarget: either the listed control's widget derives from TabTarget, or a
// component attached to that widget does (Engine::AddComponent on the listed Selectable).
// The navigation calls TabEnter() after moving the focus onto it and TabHide() before
// moving the focus away.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Selectable.h"

#include <QPointer>
#include <vector>

class TabTarget;

class TabNavigation : public Behaviour {
    Q_OBJECT
public:
    bool CanEnterNavigate = true;
    std::vector<QPointer<Selectable>> selectables;
    bool ScrollToView = false;
    QPointer<Selectable> selectedInput;

    void HandleHotkeySelect(bool isNavigateBackward, bool isWrapAround);
    Selectable* FindNextSelectable(int currentSelectableIndex, bool isNavigateBackward, bool isWrapAround) const;
    void SelectFirstSelectable();
    void ScrollToSelection();
    // Clears the selection and Qt's keyboard focus.
    static void RemoveFocus();

    // Whether Return belongs to the focused control: a field that types a line break, or the
    // plain list dropdown that picks an option with it.
    static bool IsMultilineFieldSelected();
    static bool IsDropdownFieldSelected();

    // The control's tab-target side: its widget or a component on it; nullptr otherwise.
    static TabTarget* TabTargetOf(QWidget* control);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool WantsFrames() const override { return false; }  // follows keys
    void LateUpdate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int IndexOf(const Selectable* s) const;
    bool Holds(const QWidget* widget) const;
    bool Usable(const Selectable* s) const;
    long long _tabEndedFrame = -1;  // a Tab this frame that the form did not own ends the frame
};
