#pragma once
// The arena's place when its OpenGL view cannot be made (the arena module did not load): the
// dark area the arena would fill with a short notice in its middle. It takes the frames as a
// view does, so the exercise and its HUD carry on over it; side by side, where the HUD's widgets
// are only drawn into the frame's picture of them, it shows that picture in each half as the
// OpenGL view does.
#include "engine/render/IArenaView.h"

#include <QImage>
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
    QImage _hudInHalves;  // the last side-by-side frame's HUD; null otherwise
    int _presents = 0;
};
