// The anaglyph settings screen's layout: a panel at the left of the arena with the preset
// list, the ball colour and wall sliders with their values, and the three buttons.
#include "training/display/AnaglyphTweaker.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Dropdown.h"
#include "training/display/SwitchRenderCamera.h"
#include "engine/widgets/Slider.h"
#include "ui/builder/Builder.h"
#include "ui/popups/ParentFill.h"
#include "ui/popups/PopupConfirm.h"
#include "ui/popups/PopupConfirmView.h"
#include "ui/theme/HudStyles.h"

#include <QEvent>
#include <QRegion>

namespace {
using namespace Builder;

// A labelled slider with its value at the right.
Item SliderRow(const QString& caption, float max, const SliderStyle& style, QPointer<Slider>& slider,
               QPointer<Label>& value)
{
    // Slider and value are outputs that Bind ties to the built widgets; Build reads them only
    // after Fill. The label starts at "0" and changes only through the listener that ShowValue
    // adds.
    return Column{Row{Text(caption, HudStyles::Caption()), Spacer(),
                      Text(QStringLiteral("0"), HudStyles::Caption()).TextAlign(Qt::AlignRight).Bind(value)},
                  SliderBar(0, max)
                      .Style(style)
                      .Whole()
                      .FixedHeight(Sizes::SliderHeight)
                      .Bind(slider)}
        .Spacing(Space::XXS);
}

// The screen fills the arena but takes the pointer only over its panel, so the HUD's own
// buttons stay reachable beside it.
class MaskToPanel : public QObject {
public:
    // Being a child of root, the filter is deleted along with it, so nobody has to keep a pointer
    // to it.
    MaskToPanel(QWidget* root, QWidget* panel) : QObject(root), _root(root), _panel(panel)
    {
        panel->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The mask is taken anew whenever the panel moves, resizes or appears, since a stale one
        // would cut off part of it. A Qt widget mask limits drawing as well as the pointer, so
        // root can show nothing outside the panel.
        if (watched == _panel && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                                  event->type() == QEvent::Show))
            _root->setMask(QRegion(_panel->geometry()));
        // False lets the panel handle the event itself; the filter only watches.
        return false;
    }

private:
    QWidget* _root;
    QWidget* _panel;
};

void ShowValue(Slider* slider, Label* label)
{
    // The label is passed as the listener's owner because the text is written to it. Values are
    // rounded to the nearest whole number, so 127.6 reads "128".
    slider->onValueChanged.AddListener(label, [label](float v) { label->SetText(QString::number(qRound(v))); });
}
}

// Builds from the outside in: widgets first, then the listeners, then the tweaker with its fields,
// which is attached last. Start reads the camera, the scene type and the None flag, so these must
// be set before the tweaker can start.
AnaglyphTweaker* AnaglyphTweaker::Build(QWidget* host, QWidget* overlay, SwitchRenderCamera* camera,
                                        TrainingSceneType sceneType, bool addNoneOption, PopupConfirm* confirm)
{
    auto* root = new QWidget(host);
    root->setObjectName(QStringLiteral("AnaglyphTweaker"));
    ParentFill::Apply(root);
    // The cover is a child of host and not of root, because root's mask would cut it down to the
    // panel.
    auto* black = new Image(host);
    black->setObjectName(QStringLiteral("BlackFade"));
    black->SetColor(HudStyles::BlackFade());
    ParentFill::Apply(black);

    AnaglyphTweakerView v;
    v._blackFade = black;
    v._overlay = root;
    // These are needed only while building: the value labels live on in their listeners and the
    // panel in the mask filter.
    QPointer<Label> red, green, blue, walls;
    QPointer<Surface> panel;
    Column{
        Card(HudStyles::Panel(),
             {Text(QStringLiteral("Anaglyph settings"), HudStyles::PauseTitle()),
              Text(QStringLiteral("Put on your 3D glasses. Choose the preset that fits them, then tune the balls "
                                  "until each one looks solid and the walls until they stay faint."),
                   HudStyles::Caption().WithWrap()),
              Space(Space::XS_S),
              Text(QStringLiteral("Glasses preset"), HudStyles::Value()),
              DropdownList()
                  .Name("PresetDropdown")
                  .FixedHeight(Sizes::DropdownHeight)
                  .Bind(v._presetDropdown),
              Space(Space::XS_S),
              Text(QStringLiteral("Ball colour"), HudStyles::Value()),
              SliderRow(QStringLiteral("Red"), 255, HudStyles::ChannelSlider(0), v._redSlider, red),
              SliderRow(QStringLiteral("Green"), 255, HudStyles::ChannelSlider(1), v._greenSlider, green),
              SliderRow(QStringLiteral("Blue"), 255, HudStyles::ChannelSlider(2), v._blueSlider, blue),
              Space(Space::XS_S),
              SliderRow(QStringLiteral("Wall brightness"), 100, HudStyles::ChannelSlider(3), v._wallsSlider, walls),
              Space(Space::S_M),
              Row{PushButton(QStringLiteral("Restore default"), ButtonStyles::Ghost())
                      .Name("RestoreDefaultButton")
                      .Bind(v._restoreDefault),
                  Spacer(),
                  PushButton(QStringLiteral("Cancel"), ButtonStyles::Secondary()).Name("CancelButton").Bind(v._cancelBtn),
                  PushButton(QStringLiteral("Apply"), ButtonStyles::Primary()).Name("ApplyButton").Bind(v._applyBtn)}
                  .Spacing(Space::S)})
            .Margins(Insets::Panel)
            .Name("AnaglyphPanel")
            .Bind(panel)
            .FixedWidth(Sizes::SettingsPanelWidth)
            .Align(Qt::AlignLeft | Qt::AlignVCenter),
    }
        .Margins(Insets::PopupTool)
        .Fill(root);
    // Has to follow Fill, which creates the panel that the filter watches.
    new MaskToPanel(root, panel);
    // Connected before Start sets the sliders, so that the loaded values also reach the labels.
    for (auto [slider, label] : {std::pair{v._redSlider, red}, std::pair{v._greenSlider, green},
                                 std::pair{v._blueSlider, blue}, std::pair{v._wallsSlider, walls}})
        ShowValue(slider, label);
    // A given popup is reused, and only without one is a new popup made in overlay. It must be in
    // v before v is moved into the tweaker, whose view is const.
    v._popupConfirm = confirm ? confirm : PopupConfirmView::Create(overlay, QStringLiteral("AnaglyphPopupConfirm"));
    // From here on v is moved from, so the widgets are reached through t->view.
    auto* t = new AnaglyphTweaker(std::move(v));
    t->switchRenderCamera = camera;
    t->SceneType = sceneType;
    t->_addNoneOption = addNoneOption;
    // The sliders act on the materials as the trainee moves them.
    const auto bind = [t](Slider* slider, void (AnaglyphTweaker::*handler)(float)) {
        // The handler is a member pointer, so one lambda serves the four sliders. The tweaker is
        // passed as the listener's owner because the call goes to it.
        slider->onValueChanged.AddListener(t, [t, handler](float v) { (t->*handler)(v); });
    };
    // Also in place before Start, so the values it loads pass through these handlers into the
    // materials. That is why Start takes its copies first.
    bind(t->view._redSlider, &AnaglyphTweaker::OnRedChanged);
    bind(t->view._greenSlider, &AnaglyphTweaker::OnGreenChanged);
    bind(t->view._blueSlider, &AnaglyphTweaker::OnBlueChanged);
    bind(t->view._wallsSlider, &AnaglyphTweaker::OnWallChanged);
    // The order matters: black is raised last and so covers root until Start hides it.
    root->raise();
    black->raise();
    Engine::AttachComponent(root, t);
    return t;
}
