/*
 * Lays out a video surface above a bar with play and pause faces and a progress strip, then wires
 * them to a new StreamVideo. The builder fills the StreamVideoView through Bind, the view moves
 * into the component, and clicks on the faces come back to it as pause toggles.
 */
#include "core/media/VideoPlayerView.h"

#include "core/media/VideoSliderControls.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/PointerEvents.h"
#include "ui/builder/Builder.h"
#include "ui/theme/UiIcons.h"

VideoPlayerView BuildVideoPlayer(QWidget* host)
{
    using namespace Builder;
    StreamVideoView v;
    const auto icon = [](const QString& name) {
        return Picture().KeepAspect().FixedSize(IconSize::S, IconSize::S).With([name](Image* i) { i->SetSvg(UiIcons::Path(name)); });
    };
    Column{
        Card(SurfaceStyles::Backdrop(),
             {Custom<RawImage>([](QWidget* parent) { return new RawImage(parent); }).Stretch(1).Bind(v.RawImage)})
            .MinimumHeight(Sizes::VideoMinimum)
            .Stretch(1),
        Card(SurfaceStyles::Panel(), {Stack{icon("play").Bind(v.PlayBtnImage), icon("pause").Bind(v.PauseBtnImage)},
                                      Picture()
                                          .Color(Palette::Accent())
                                          .Radius(Radius::S)
                                          .FixedHeight(Sizes::ProgressBar)
                                          .Stretch(1)
                                          .With([](Image* i) { i->SetFill(Image::FillMethod::Horizontal, 0); })
                                          .Bind(v.ProgressBar)})
            .Across()
            .Spacing(Space::M)
            .Margins(Insets::Chip)
            .Bind(v.Controls),
    }
        .Spacing(Space::S)
        .Fill(host);

    // Needs the progress bar that Bind has filled in above, and must precede the move below;
    // StreamVideo::Awake hands this control its player and bar.
    v.VideoSliderControls = Engine::AddComponent<VideoSliderControls>(v.ProgressBar.data());
    VideoPlayerView view;
    view.root = host;
    // The local view is spent after this move, so the code below reads the widgets from
    // video->view.
    auto* video = new StreamVideo(std::move(v));
    // The button faces flip the pause state.
    for (QWidget* face : {video->view.PlayBtnImage.data(), video->view.PauseBtnImage.data()}) {
        auto* clicks = Engine::AddComponent<PointerEvents>(face);
        // The weak pointer turns null when the component is destroyed, so a late click does
        // nothing.
        QPointer<StreamVideo> target = video;
        clicks->onClick.AddListener([target](const PointerEventData&) {
            if (target) target->ToggleVideoPause();
        });
    }
    Engine::AttachComponent(host, video);
    view.video = video;
    return view;
}
