#pragma once
// A widget drawn in a surface style: a rounded block of colour or gradient with an optional
// border (or a rule under it) and the style's shadow. Builder cards, pills and bars are these.
#include "ui/theme/SurfaceStyles.h"

#include <QWidget>

class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(const SurfaceStyle& style, QWidget* parent = nullptr);
    const SurfaceStyle& Style() const { return _style; }
    void SetStyle(const SurfaceStyle& style);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    SurfaceStyle _style;
};
