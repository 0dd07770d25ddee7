#include "onboarding/SequenceStepPopupView.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/RawImage.h"
#include "onboarding/SequenceStepPopupUI.h"
#include "ui/builder/Builder.h"
#include "ui/popups/PopupFrame.h"
#include "ui/theme/UiIcons.h"

#include <QIcon>

namespace {
constexpr int kMediaHeight = 300;

QPixmap Icon(const QString& name) { return QIcon(UiIcons::Path(name)).pixmap(18, 18); }

// A row button in a holder of its own, which the view shows or hides.
Builder::Row Held(const ButtonStyle& style, QPointer<QWidget>& holder, QPointer<Button>& button, const QString& text)
{
    using namespace Builder;
    return std::move(Row{PushButton(text, style).FixedHeight(40).Bind(button)}.Margins(0).Bind(holder));
}
}

SequenceStepPopupUI* SequenceStepPopupView::Create(QWidget* layer)
{
    SequenceStepPopupView v;
    PopupCard* card = nullptr;
    v._root = PopupFrame::Root(layer, QStringLiteral("SequenceStepPopupUI"), 750, &card);
    v._container = card;
    // The player's own background dims the screen behind the tour.
    if (auto* scrim = v._root->findChild<Image*>(QStringLiteral("BackgroundFade"), Qt::FindDirectChildrenOnly))
        scrim->hide();

    using namespace Builder;
    QPointer<QWidget> radioHost;
    QPointer<RawImage> surface;
    Stack{
        Column{
            Row{Spacer(), PushButton(QString(), ButtonStyles::Ghost())
                              .Name(QStringLiteral("CloseButton"))
                              .FixedSize(32, 32)
                              .With([](::Button* b) { b->SetIcon(Icon(QStringLiteral("close"))); })
                              .Bind(v._closeButton)},
            Column{Picture().KeepAspect().FixedHeight(kMediaHeight).Name(QStringLiteral("Image")).Bind(v._image),
                   Custom<RawImage>([](QWidget* parent) { return new RawImage(parent); })
                       .FixedHeight(kMediaHeight)
                       .Name(QStringLiteral("Video"))
                       .Bind(surface)}
                .Margins(50, 50, 50, 0)
                .Bind(v._mediaContainer),
            Scroll{Text(QString(), TextStyles::SectionTitle().WithWrap()).Name(QStringLiteral("Title")).Bind(v._title),
                   Text(QString(), TextStyles::Body().WithWrap()).Name(QStringLiteral("Description")).Bind(v._description)}
                .MinimumHeight(60)
                .Bind(v._textScrollRect),
            Column{}.Spacing(6).Name(QStringLiteral("RadioGroup")).Bind(radioHost),
            Row{PushButton(QString(), ButtonStyles::Ghost())
                    .Name(QStringLiteral("PreviousButton"))
                    .FixedSize(36, 36)
                    .With([](::Button* b) { b->SetIcon(Icon(QStringLiteral("chevron-left"))); })
                    .Bind(v._previousButton),
                Spacer(), Row{}.Spacing(8).Name(QStringLiteral("StepCircles")).Bind(v._stepCircleContainer), Spacer(),
                PushButton(QString(), ButtonStyles::Ghost())
                    .Name(QStringLiteral("NextButton"))
                    .FixedSize(36, 36)
                    .With([](::Button* b) { b->SetIcon(Icon(QStringLiteral("chevron-right"))); })
                    .Bind(v._nextButton)},
            Row{Spacer(), Held(ButtonStyles::Secondary(), v._secondaryHolder, v._secondaryButton, QString()),
                Column{}.FixedWidth(12).Bind(v._buttonGap),
                Held(ButtonStyles::Primary(), v._primaryHolder, v._primaryButton, QString()),
                Held(ButtonStyles::Secondary(), v._closeContentHolder, v._closeButtonContent, QStringLiteral("CLOSE"))}
                .Spacing(0)
                .FixedHeight(0)
                .Name(QStringLiteral("ButtonRow"))
                .Bind(v._buttonContainer),
        }
            .Spacing(12)
            .Margins(24, 16, 24, 20),
        Picture().Color(Palette::Surface()).Name(QStringLiteral("Overlay")).Bind(v._overlay),
        Picture().Color(Palette::Surface()).Name(QStringLiteral("MediaOverlay")).Visible(false).Bind(v._mediaOverlay),
    }
        .Fill(card);

    auto* scaler = Engine::AddComponent<PopupScrollScaler>(v._root);
    scaler->_popupTransform = card;
    scaler->_scrollRects = {v._textScrollRect.data()};
    scaler->_popupMinPadding = 40;
    scaler->_minScrollHeight = 60;
    v._popupScrollScaler = scaler;

    auto* radio = Engine::AddComponent<RadioGroupText>(radioHost);
    radio->_optionContainer = radioHost;
    v._radioGroup = radio;

    v._videoTransform = surface;
    auto* video = new StreamVideo();
    video->RawImage = surface;
    Engine::AttachComponent(surface, video);
    v._video = video;

    auto* popup = new SequenceStepPopupUI(std::move(v));
    Engine::AttachComponent(popup->view._root, popup);
    return popup;
}
