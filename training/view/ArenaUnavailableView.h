#pragma once
// The arena's place when its OpenGL view cannot be made (the arena module did not load): the
// dark area the arena would fill with a short notice in its middle. It takes the frames as a
// view does, so the exercise and its HUD carry on over it.
#include "engine/render/IArenaView.h"

#include <QWidget>

class ArenaUnavailableView final : public QWidget, public IArenaView {
    Q_OBJECT
public:
    static constexpr const char* UnavailableText = "Arena not available";

    explicit ArenaUnavailableView(QWidget* parent);

    void Present(const ArenaFrame& frame) override;
    QWidget* Widget() override { return this; }
    int PresentCount() const override { return _presents; }

protected:
    // Painted rather than a label of its own: the HUD's widgets are the view's only children.
    void paintEvent(QPaintEvent* event) override;

private:
    int _presents = 0;
};
