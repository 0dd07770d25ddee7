/*
 * Builds a carousel's widgets and attaches its component, in two steps that must run in that
 * order. Make describes the arrows, viewport and strip and leaves a slide template in the view;
 * building that item binds the widgets, and Attach then needs the bound viewport. The slides
 * themselves are built later, when the Carousel calls the template.
 */
#include "dashboards/widgets/CarouselScreen.h"

#include "engine/core/EngineObject.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"
#include "ui/theme/HomeWidgetMetrics.h"
#include "ui/theme/UiIcons.h"

using namespace Builder;

namespace {
Item Arrow(const QString& glyph, const QString& name, QPointer<Button>& slot)
{
    return PushButton(glyph, ButtonStyles::Ghost()).FixedSize(HomeSizes::CarouselArrow, HomeSizes::CarouselArrow).Name(name).Bind(slot);
}

Item Slide(CarouselSlideView& slide, bool withProgress)
{
    QPointer<QWidget>* infoMark = &slide.infoMark;
    std::vector<Item> items{
        Text({}, TextStyles::CaptionStrong()).Name("Title").Bind(slide.title),
        Row{Text({}, TextStyles::BodyStrong().WithWrap()).Stretch(1).Name("SubTitle").Bind(slide.subTitle),
            Picture()
                .FixedSize(IconSize::XS, IconSize::XS)
                .Name("InfoHover")
                .With([](::Image* image) { image->SetSvg(UiIcons::Path(QStringLiteral("alert"))); })
                .Bind(*infoMark)}
            .Spacing(Space::XS),
    };
    // Without progress, slider and sliderText stay null; Carousel tests the slider before it
    // touches either.
    if (withProgress)
        items.push_back(Stack{SliderBar(0, 100).Name("Slider").Bind(slide.slider),
                              Text({}, TextStyles::Caption()).TextAlign(Qt::AlignCenter).Name("Text").Bind(slide.sliderText)});
    items.push_back(Row{PushButton(QStringLiteral("See more"), ButtonStyles::Ghost()).Name("SeeMore").Bind(slide.seeMore), Spacer()}.Margins(0));
    // Takes up the spare height, so that short slides keep their content at the top.
    items.push_back(Spacer());
    return Column(items).Spacing(Space::XS).Margins(Space::S, Space::XS, Space::S, Space::XS);
}
}

Item CarouselScreen::Make(CarouselView& view, const QString& name, bool withProgress)
{
    view.slideWidth = HomeSizes::CarouselSlideWidth;
    view.slideHeight = HomeSizes::CarouselSlideHeight;
    // The flag is captured by value because the template runs long after Make has returned.
    view.slideTemplate = [withProgress](CarouselSlideView& slide) { return Slide(slide, withProgress); };
    // The builder lambda writes through this pointer when the item is built, so the caller's view
    // must still exist at the same address then.
    QPointer<QWidget>* strip = &view.strip;
    return Row{Arrow(QStringLiteral("\u2039"), name + QStringLiteral("Left"), view.leftArrow),
               Custom<QWidget>([strip](QWidget* parent) {
                   // The strip is a plain child outside any layout, which leaves Carousel free to
                   // move and resize it, and the viewport clips what lies beyond its own edges.
                   auto* viewport = new QWidget(parent);
                   *strip = new QWidget(viewport);
                   return viewport;
               })
                   .FixedSize(HomeSizes::CarouselSlideWidth, HomeSizes::CarouselSlideHeight)
                   .Name(name)
                   .Bind(view.viewport),
               Arrow(QStringLiteral("\u203A"), name + QStringLiteral("Right"), view.rightArrow)}
        .Spacing(Space::XS)
        .Margins(0);
}

Carousel* CarouselScreen::Attach(const CarouselView& view, const QString& title)
{
    // Carousel keeps its own copy of the view, so widgets bound into the caller's view after this
    // do not reach it.
    auto* carousel = Engine::AddComponent<Carousel>(view.viewport, view);
    carousel->Title = title;
    carousel->InfoHover = Engine::AddComponent<TooltipHoverItem>(view.viewport);
    return carousel;
}
