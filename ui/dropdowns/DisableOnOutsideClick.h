#pragma once
// Makes a panel modal and closes it when the user clicks anywhere else: while the panel is
// shown, every other canvas of its window stops catching the pointer and every other scroll
// view stops scrolling, so a click elsewhere only takes the focus away from the panel, which
// then closes. Whatever it switched off comes back when the panel is hidden, disabled or
// destroyed; showing it twice adds to what it remembers instead of forgetting the first list.
#include "engine/widgets/Canvas.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/ScrollView.h"

#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <vector>

class DisableOnOutsideClick : public PointerHandler {
public:
    // When set, called with Hide instead of hiding at once, so the owner can animate first.
    std::function<void(std::function<void()> hide)> OnDeselectEvent;

    void Hide();
    bool IsMouseOver() const { return _mouseIsOver; }
    int SwitchedOffCount() const { return int(_raycasters.size() + _scrollRects.size()); }

    bool WantsPress() const override { return false; }
    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnFocusLost(QWidget* panel);
    void Restore();
    bool IsOwn(const QWidget* w) const;
    bool _mouseIsOver = false;
    std::vector<QPointer<Canvas>> _raycasters;
    std::vector<QPointer<ScrollView>> _scrollRects;
    QPointer<Canvas> _selfRaycaster;
    std::vector<QPointer<ScrollView>> _selfScrollRects;
    QMetaObject::Connection _focus;
};
