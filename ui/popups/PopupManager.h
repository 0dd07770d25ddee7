#pragma once
// The base of every modal popup: opening with its submit and cancel buttons wired, a
// submission with the popup's buttons disabled until it ends, Return or keypad Enter for the
// topmost open popup only, cancelling, and closing with the rule that decides whether the
// overlay parent closes too. Put it on the popup's own widget.
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/widgets/Button.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class PopupScrollScaler;
struct PopupFrameView;

class PopupManager : public Behaviour {
public:
    PopupManager() = default;
    // A popup made by the builder: its buttons and overlay come from the built frame.
    explicit PopupManager(const PopupFrameView& frame);
    // The same for a popup made with no constructor of its own that takes the frame.
    void UseFrame(const PopupFrameView& frame);

    QPointer<PopupScrollScaler> _popupScrollScaler;
    QPointer<Button> SubmitButton;
    QPointer<Button> CancelButton;
    QPointer<QWidget> PopupParent;
    Callback<> OnClose;
    bool DisableEnterToSubmit = false;

    virtual void ShowPopup();
    void SubmitFlow();
    void PostSubmit();
    virtual void CancelFlow(bool isResetFields);
    // False when the opener's close callback destroyed the popup.
    virtual bool HidePopup(bool isResetFields);
    virtual void ResetFields() {}
    void ToggleButtons(bool isInteractable);

    QWidget* PopupWidget() const;
    bool IsOpen() const;
    bool IsSubmitting() const { return _buttons.has_value(); }
    bool IsHideParentAfterClose() const { return _isHideParentAfterClose; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    bool WantsFrames() const override { return false; }  // waits for the Enter key
    void OnDisable() override;
    // The popup's own action, run with its buttons disabled. Every path must end with
    // PostSubmit() or a hide, or the buttons stay disabled.
    virtual void Submit() {}

    bool _isHideParentAfterClose = false;

private:
    bool EnterPressedForThisPopup() const;
    void RunSubmit();
    // The buttons the pending ToggleButtons(false) disabled; none while idle.
    std::optional<std::vector<QPointer<Button>>> _buttons;
    static inline long long s_enterSubmitFrame = -1;
    static QPointer<PopupManager> s_enterSubmitter;  // defined once: no set-up in every includer
};
