#pragma once
// The selected (focused) control: a view over Qt's keyboard focus. Qt's focus moving into a
// control selects it and moving to a widget of no control clears the selection; selecting
// gives the control Qt's focus (Selectable::Select). Selecting another control tells the old
// one first (OnDeselect); a press on anything that is not an interactable control clears the
// selection. Presses are seen once, at the window, before the widgets get them.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "engine/widgets/Selectable.h"

class FocusSystem : public QObject {
    Q_OBJECT
public:
    static FocusSystem& Get();
    // Installs the application event filter (once).
    static void Install();

    Selectable* CurrentSelected() const { return _selected; }
    // True when the control is the selection once the old and the new one have been told:
    // their listeners may have destroyed it, or chosen another.
    bool SetSelected(Selectable* selectable);
    void ClearSelection() { SetSelected(nullptr); }
    // A plain panel (no control) can hold the focus too, to hear when it goes elsewhere: any
    // press, or selecting anything else (a control inside the panel included), takes it away
    // and raises PanelDeselected. Holding a panel clears the selected control.
    void SetSelectedPanel(QWidget* panel);
    QWidget* SelectedPanel() const { return _panel; }
    // The interactable control a press at this widget selects: the nearest up the chain.
    static Selectable* SelectableAt(QWidget* widget);
    void ResetForTests();

signals:
    void SelectionChanged(Selectable* previous, Selectable* current);
    void PanelDeselected(QWidget* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusSystem() = default;
    void ReleasePanel();
    void OnFocusChanged(QWidget* old, QWidget* now);
    QPointer<Selectable> _selected;
    QPointer<QWidget> _panel;
    bool _changing = false;
};
