#include "core/media/VideoPlayerView.h"

#include "core/media/VideoSliderControls.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PointerEvents.h"
#include "ui/builder/Builder.h"
#include "ui/theme/UiIcons.h"

namespace {
struct Parts {
    QPointer<RawImage> surface;
    QPointer<QWidget> loading;
    QPointer<Surface> controls;
    QPointer<Image> play;
    QPointer<Image> pause;
    QPointer<Image> bar;
    QPointer<Button> toggle;
};
}

VideoPlayerView BuildVideoPlayer(QWidget* host)
{
    using namespace Builder;
    Parts p;
    const auto icon = [](const QString& name) {
        return Picture().KeepAspect().FixedSize(IconSize::S, IconSize::S).With([name](Image* i) { i->SetSvg(UiIcons::Path(name)); });
    };
    Column{
        Card(SurfaceStyles::Backdrop(),
             {Custom<RawImage>([](QWidget* parent) { return new RawImage(parent); }).Stretch(1).Bind(p.surface)})
            .MinimumHeight(Sizes::VideoMinimum)
            .Stretch(1),
        Card(SurfaceStyles::Panel(), {Stack{icon("play").Bind(p.play), icon("pause").Bind(p.pause)},
                                      Picture()
                                          .Color(Palette::Accent())
                                          .Radius(Radius::S)
                                          .FixedHeight(Sizes::ProgressBar)
                                          .Stretch(1)
                                          .With([](Image* i) { i->SetFill(Image::FillMethod::Horizontal, 0); })
                                          .Bind(p.bar)})
            .Across()
            .Spacing(Space::M)
            .Margins(Insets::Chip)
            .Bind(p.controls),
    }
        .Spacing(Space::S)
        .Fill(host);

    VideoPlayerView view;
    view.root = host;
    auto* video = new StreamVideo();
    video->RawImage = p.surface;
    video->Controls = p.controls;
    video->PlayBtnImage = p.play;
    video->PauseBtnImage = p.pause;
    video->ProgressBar = p.bar;
    video->VideoSliderControls = Engine::AddComponent<VideoSliderControls>(p.bar);
    // The button faces flip the pause state.
    for (Image* face : {p.play.data(), p.pause.data()}) {
        auto* clicks = Engine::AddComponent<PointerEvents>(face);
        QPointer<StreamVideo> target = video;
        clicks->onClick.AddListener([target](const PointerEventData&) {
            if (target) target->ToggleVideoPause();
        });
    }
    Engine::AttachComponent(host, video);
    view.video = video;
    return view;
}
