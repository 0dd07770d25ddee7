#pragma once
// Keeps a small widget (a tour's pulse circle) centred on a control's upper right corner. The
// widget lives beside the control, in the nearest ancestor with room for it around the corner,
// so it neither covers the control's caption nor is clipped by a tight parent; it never leaves
// a scroll area's viewport, so it scrolls and clips with the control. It follows the moves of
// the control and of the widgets between it and that ancestor, shows only while they show, and
// goes with the control.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class CornerPlacement : public QObject {
public:
    // Owned by `control`; `badge` is taken over and deleted with the control.
    CornerPlacement(QWidget* control, QWidget* badge);
    ~CornerPlacement() override;

    // Whether the badge should show; it does while the control shows too.
    void SetWanted(bool wanted);
    void Place();
    QWidget* Holder() const { return _badge ? _badge->parentWidget() : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* ChooseHolder() const;
    void Rehome(QWidget* holder);
    void ShowIfWanted();

    QPointer<QWidget> _control, _badge;
    std::vector<QPointer<QWidget>> _chain;  // the control and its ancestors below the holder
    bool _wanted = false;
};
