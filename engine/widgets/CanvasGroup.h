#pragma once
// Alpha, interactability and pointer blocking for a whole subtree, as a component on its
// root widget. Nested groups multiply their alpha; a non-interactable group disables every
// control below it; blocksRaycasts off lets the pointer through the subtree.
#include "engine/core/Behaviour.h"

#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;

class CanvasGroup : public Behaviour {
    Q_OBJECT
public:
    // The group on widget, added when missing.
    static CanvasGroup* On(QWidget* widget);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on);

    // The alpha a widget is drawn with: the product of the groups above it.
    static float EffectiveAlpha(const QWidget* widget);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    QWidget* Widget() const;
    void Apply();
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    QPointer<QGraphicsOpacityEffect> _effect;
};
