/*
 * Builds the popup as one declarative tree, then turns it into live components. The tree's Bind
 * calls tie widgets to the members of a local view, and Build creates them under the layer. The
 * scaler, the option group and the video are then attached to the widgets they drive. Last, the
 * finished view moves into its controller, which is attached to the popup's root, so the bound
 * pointers are read only after Build.
 */
#include "onboarding/SequenceStepPopupView.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/RawImage.h"
#include "onboarding/SequenceStepPopupUI.h"
#include "onboarding/TourIconButton.h"
#include "ui/builder/Popup.h"
#include "ui/theme/UiIcons.h"


namespace {
// A row button in a holder of its own, which the view shows or hides.
Builder::Row Held(const ButtonStyle& style, QPointer<QWidget>& holder, QPointer<Button>& button, const QString& text)
{
    using namespace Builder;
    // The button sits in a margin-free row, so the holder adds no space of its own and hiding it
    // takes the whole button out of the button row. Both slots are passed by reference and must
    // outlive the build.
    Row row{PushButton(text, style).FixedHeight(Sizes::ActionHeight).Bind(button)};
    row.Margins(Insets::None).Bind(holder);
    return row;
}
}

// The returned controller is attached to the popup's root, not to `layer`.
SequenceStepPopupUI* SequenceStepPopupView::Create(QWidget* layer)
{
    using namespace Builder;
    // The tree below binds to members of this local, so it has to stay in place until Build has
    // run; it is moved only at the end.
    SequenceStepPopupView v;
    QPointer<QWidget> radioHost;
    QPointer<RawImage> surface;
    // Later children of the stack lie above earlier ones: content, the two covers, then the corner
    // close. The button row starts at height Space::None, because the controller animates its
    // height once a step is known.
    const Stack content{
        Column{
            Column{Picture().KeepAspect().FixedHeight(Sizes::TourMedia).Name(QStringLiteral("Image")).Bind(v._image),
                   Custom<RawImage>([](QWidget* parent) { return new RawImage(parent); })
                       .FixedHeight(Sizes::TourMedia)
                       .Name(QStringLiteral("Video"))
                       .Bind(surface)}
                .Margins(Insets::None)
                .Bind(v._mediaContainer),
            Scroll{Text(QString(), TextStyles::SectionTitle().WithWrap()).Name(QStringLiteral("Title")).Bind(v._title),
                   Text(QString(), TextStyles::Body().WithWrap()).Name(QStringLiteral("Description")).Bind(v._description)}
                .MinimumHeight(Sizes::ScrollMinimumShort)
                .Bind(v._textScrollRect),
            Column{}.Spacing(Space::XS_S).Margins(Insets::None).Name(QStringLiteral("RadioGroup")).Bind(radioHost),
            Row{TourIconButton(QStringLiteral("PreviousButton"), QStringLiteral("chevron-left"), v._previousButton), Spacer(),
                Row{}.Spacing(Space::S).Margins(Insets::None).Name(QStringLiteral("StepCircles")).Bind(v._stepCircleContainer),
                Spacer(),
                TourIconButton(QStringLiteral("NextButton"), QStringLiteral("chevron-right"), v._nextButton)},
            Row{Spacer(), Held(ButtonStyles::Secondary(), v._secondaryHolder, v._secondaryButton, QString()),
                Column{}.FixedWidth(Space::M).Bind(v._buttonGap),
                Held(ButtonStyles::Primary(), v._primaryHolder, v._primaryButton, QString()),
                Held(ButtonStyles::Secondary(), v._closeContentHolder, v._closeButtonContent, QStringLiteral("CLOSE"))}
                .Spacing(Space::None)
                .Margins(Insets::None)
                .FixedHeight(Space::None)
                .Name(QStringLiteral("ButtonRow"))
                .Bind(v._buttonContainer),
        }
            .Spacing(Space::M)
            .Margins(Insets::Card),
        Picture().Color(Palette::Surface()).Name(QStringLiteral("Overlay")).Bind(v._overlay),
        Picture().Color(Palette::Surface()).Name(QStringLiteral("MediaOverlay")).Visible(false).Bind(v._mediaOverlay),
        // Above the cover: a tour can be closed while its step still loads.
        TourIconButton(QStringLiteral("CloseButton"), QStringLiteral("close"), v._closeButton)
            .Align(Qt::AlignTop | Qt::AlignRight),
    };
    // The popup item gives the frame, the height fitting's card and the Tab order; the step's
    // own controls are its content, so it has no actions of its own.
    PopupParts parts;
    // The card itself has no padding; the content column brings Insets::Card instead. That way the
    // overlays, which are siblings of the column, cover the card up to its edges.
    Popup(QString(), {content}, {})
        .Name(QStringLiteral("SequenceStepPopupUI"))
        .Width(PopupWidth::Tour)
        .Padding(Insets::None)
        .Build<PopupManager>(layer, &parts);
    v._root = parts.root;
    v._container = parts.card;
    // The player's own background dims the screen behind the tour.
    if (parts.scrim) parts.scrim->hide();

    // The scaler gets the same Sizes::ScrollMinimumShort that the scroll area was built with.
    // Change the two together, or the fitting and the layout work with different minimum heights.
    auto* scaler = Engine::AddComponent<PopupScrollScaler>(v._root);
    scaler->_popupTransform = parts.card;
    scaler->_scrollRects = {v._textScrollRect.data()};
    scaler->_popupMinPadding = Sizes::PopupMinPadding;
    scaler->_minScrollHeight = Sizes::ScrollMinimumShort;
    v._popupScrollScaler = scaler;
    auto* radio = Engine::AddComponent<RadioGroupText>(radioHost);
    // The group component lives on the widget that also holds its options.
    radio->_optionContainer = radioHost;
    v._radioGroup = radio;

    // One surface plays two parts: the controller handles it as a plain widget through
    // _videoTransform, while StreamVideo draws its frames on it.
    v._videoTransform = surface;
    StreamVideoView videoView;
    videoView.RawImage = surface;
    auto* video = new StreamVideo(std::move(videoView));
    Engine::AttachComponent(surface, video);
    v._video = video;

    // `v` is moved from here on, so the root is taken from the controller's own view and not from
    // `v`.
    auto* popup = new SequenceStepPopupUI(std::move(v));
    Engine::AttachComponent(popup->view._root, popup);
    return popup;
}
