#pragma once
// The trainee home's two carousels as builder items: the program carousel's text slides and the
// phase carousel's progress slides, each between its two arrows.
#include "dashboards/widgets/Carousel.h"
#include "ui/builder/BuilderItem.h"

namespace CarouselScreen {
// A carousel's arrows and clipped strip, bound into `view`; `withProgress` gives its slides
// the progress slider.
Builder::Item Make(CarouselView& view, const QString& name, bool withProgress);
// Adds the carousel component to the built view's viewport.
Carousel* Attach(const CarouselView& view, const QString& title);
}
