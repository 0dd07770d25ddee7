/*
 * Builds a dot from two equal discs and a button, then gives the parts to a new StepCircle.
 */
#include "ui/steps/StepDot.h"

#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/steps/StepCircle.h"
#include "ui/theme/ThemePalette.h"

#include <QLayout>

StepCircle* StepDot::Make(QWidget* container)
{
    using namespace Builder;
    QPointer<Image> dot;
    QPointer<Button> button;
    constexpr int size = Sizes::StepDot;
    // Only the accent disc is bound as the dot, so fading it leaves the border-coloured disc to
    // stand for the empty state.
    QWidget* made = Stack{Picture().Color(Palette::Border()).Radius(size / 2).FixedSize(size, size),
                          Picture().Color(Palette::Accent()).Radius(size / 2).FixedSize(size, size).Bind(dot),
                          PushButton(QString(), ButtonStyles::Ghost()).FixedSize(IconSize::XS, IconSize::XS).Bind(button)}
                        .Make(container);
    // A container without a layout is accepted.
    if (container->layout()) container->layout()->addWidget(made);
    auto* circle = Engine::AddComponent<StepCircle>(made);
    circle->_dot = dot;
    circle->_button = button;
    return circle;
}
