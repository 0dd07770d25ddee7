/*
 * Builds the settings popup for a warm-up run and passes the chosen values to the run through
 * OnSubmit. Create builds the widgets into a view and hands it to the WarmUp component on the
 * popup's root. The first Submit must resolve a session mode through ChooseSessionMode, which
 * stores the exercise in the data manager and reduces the popup to its value fields; later submits
 * skip that step. _isFirstSetup separates the two stages and changes only when a mode was found.
 */
#include "session/warmup/WarmUp.h"

#include "core/data/DataManager.h"
#include "engine/core/EngineObject.h"
#include "engine/core/Time.h"
#include "session/open/OpenTrainingRules.h"
#include "ui/builder/Controls.h"
#include "ui/builder/Popup.h"
#include "ui/theme/SessionPalette.h"
#include "ui/theme/UiIcons.h"
#include "ui/toasts/ShowToast.h"

using namespace Builder;

namespace {
constexpr float kToastSeconds = 8;
const QString kOpticFlow = QStringLiteral("Optic Flow");

// One value of the run: its caption, then its field at the row's end.
Item ValueRow(const QString& caption, Item control)
{
    return Row{Text(caption, TextStyles::Label()).Stretch(1), std::move(control)}.Spacing(Space::M);
}
}

// The order here is the order of the toggles, and the first name is the one switched on at the
// start.
const QStringList& WarmUp::ModeNames()
{
    static const QStringList names{QStringLiteral("Core"), QStringLiteral("Dynamic"), kOpticFlow,
                                   QStringLiteral("Selective"), QStringLiteral("Distribute")};
    return names;
}

// For an unknown name the outputs stay as they were, so the result has to be checked before they
// are used.
bool WarmUp::TargetLimits(const QString& name, int* from, int* to)
{
    if (name == QLatin1String("Core") || name == QLatin1String("Dynamic") || name == kOpticFlow) {
        *from = 1;
        *to = 4;
    } else if (name == QLatin1String("Selective")) {
        *from = 2;
        *to = 3;
    } else if (name == QLatin1String("Distribute")) {
        *from = 2;
        *to = 4;
    } else {
        return false;
    }
    return true;
}

// Bind stores into the local view while the popup is made, so the view may be moved into the
// component only at the end. Without a hud there is no icon, and the methods that touch it then do
// nothing.
WarmUp* WarmUpView::Create(QWidget* layer, QWidget* hud, DataManager* data)
{
    WarmUpView v;
    std::vector<Item> modes;
    // Sized before the loop because each toggle binds to its own element; growing the vector
    // afterwards would move the elements away from under those bindings.
    v._sessionToggles.resize(WarmUp::ModeNames().size());
    for (int i = 0; i < WarmUp::ModeNames().size(); ++i) {
        const QString& name = WarmUp::ModeNames()[i];
        Radio toggle(name);
        toggle.InGroup(v._toggleSessionsGroup).Name(name).Bind(v._sessionToggles[std::size_t(i)]);
        // Core starts on before any listener exists, so OnModeToggled doesn't run for it. The
        // target field is therefore built with Core's own limits, 1 to 4.
        if (i == 0) toggle.On();
        modes.push_back(std::move(toggle));
    }
    v.frame = Popup(QStringLiteral("Warm-up"),
                    {Text(QStringLiteral("Choose a session mode and the values to warm up with."),
                          TextStyles::BodyMuted().WithWrap())
                         .Bind(v._instructionsTop),
                     Column{Text(QStringLiteral("Session mode"), TextStyles::Label()), Row(std::move(modes)).Spacing(Space::M)}
                         .Spacing(Space::XS)
                         .Bind(v._sessionModeLayout),
                     Column{ValueRow(QStringLiteral("Targets"), NumberField(1, 4).Name("WarmUpTargets").Bind(v._inputTarget)),
                            ValueRow(QStringLiteral("Seconds"),
                                     NumberField(1, 20).Name("WarmUpDuration").Bind(v._inputDuration)),
                            Row{Text(QStringLiteral("Speed"), TextStyles::Label()).Stretch(1).Bind(v._inputSpeedLabel),
                                NumberField(0.1, 5, 0.1).Name("WarmUpSpeed").Bind(v._inputSpeed)}
                                .Spacing(Space::M)
                                .Margins(Insets::None)
                                .Bind(v._inputSpeedLayout)}
                         .Spacing(Space::S),
                     Text(QStringLiteral("During the run, click the arena to change the values."),
                          TextStyles::Caption().WithWrap())
                         .Bind(v._instructionsBottom)},
                    {PushButton(QStringLiteral("CLOSE"), ButtonStyles::Secondary()).Name("WarmUpClose").Cancels(),
                     PushButton(QStringLiteral("START"), ButtonStyles::Primary()).Name("WarmUpSubmit").Submits()})
                  .Name(QStringLiteral("WarmUp"))
                  .Width(PopupWidth::XL)
                  .Make(layer);
    v._closeButton = v.frame.cancel;
    // There is nothing to leave until a mode is chosen, so the button stays hidden until
    // ChooseSessionMode shows it.
    if (v._closeButton) v._closeButton->setVisible(false);
    if (v._inputSpeed) {
        v._inputSpeed->_numberType = NumberType::Numeric;
        v._inputSpeed->_decimalPlaces = 2;
    }
    if (hud) {
        QPointer<Image> icon;
        Picture().Name("WarmUpSettingsIcon").FixedSize(IconSize::L, IconSize::L).Bind(icon).Make(hud);
        if (icon) {
            icon->SetSvg(UiIcons::Path(QStringLiteral("settings")));
            icon->SetPreserveAspect(true);
            icon->SetColor(Palette::WarmUpSettingsInactive());
            // Clicks pass through the icon to whatever lies beneath it.
            icon->setAttribute(Qt::WA_TransparentForMouseEvents);
            icon->move(Space::L, Space::L);
            icon->setVisible(false);
        }
        v._settingsIcon = icon;
    }
    QWidget* root = v.frame.root;
    return Engine::AddComponent<WarmUp>(root, std::move(v), data);
}

// The base is initialised before the members, so it reads the frame while the view is still whole;
// only then is the view moved.
WarmUp::WarmUp(WarmUpView built, DataManager* store) : PopupManager(built.frame), view(std::move(built)), data(store)
{
    // Return submits only once the session mode has been chosen.
    DisableEnterToSubmit = true;
    for (const QPointer<Toggle>& toggle : view._sessionToggles) {
        if (!toggle) continue;
        toggle->onValueChanged.AddListener(this, [this, name = toggle->Text()](bool on) { OnModeToggled(name, on); });
    }
}

// Switching modes also reports the toggle that goes off, which is ignored. Going from Core with 4
// targets to Selective sets the limits to 2 and 3, and writing the value back brings it down to 3.
void WarmUp::OnModeToggled(const QString& name, bool on)
{
    int from = 0, to = 0;
    if (!on || !view._inputTarget || !TargetLimits(name, &from, &to)) return;
    view._inputTarget->SetMin(from);
    view._inputTarget->SetMax(to);
    view._inputTarget->SetValue(view._inputTarget->GetValue());  // within the new limits
}

void WarmUp::ShowPopup()
{
    if (_isFirstSetup) {
        // The starting values are 2 targets, 6 seconds and speed 1; two targets lie within the
        // limits of every mode. Later openings skip this and keep what was last entered.
        if (view._inputTarget) view._inputTarget->SetValue(2);
        if (view._inputDuration) view._inputDuration->SetValue(6);
        if (view._inputSpeed) view._inputSpeed->SetValue(1);
        PopupManager::ShowPopup();
        return;
    }
    PopupManager::ShowPopup();
    if (view._inputSpeed && view._inputSpeed->Answer) view._inputSpeed->Answer->Select();
}

// A failed mode choice ends in PostSubmit with the popup still open and _isFirstSetup still set,
// so the next submit tries again. Otherwise the values go out first and the popup closes
// afterwards.
void WarmUp::Submit()
{
    if (_isFirstSetup && !ChooseSessionMode()) {
        PostSubmit();
        return;
    }
    if (view.frame.submit) view.frame.submit->Select();
    // A field that no longer exists counts as 0 targets or 0 seconds, and as speed 1. The casts to
    // int drop any fraction.
    const int targets = view._inputTarget ? int(view._inputTarget->GetValue()) : 0;
    const int duration = view._inputDuration ? int(view._inputDuration->GetValue()) : 0;
    const float speed = view._inputSpeed ? float(view._inputSpeed->GetValue()) : 1;
    // The opener's submit may replace itself (the run takes over from the scene's entry).
    if (const auto submit = OnSubmit) submit(targets, duration, speed);
    PrepareToShowPopup(false);
    HidePopup(false);
}

bool WarmUp::ChooseSessionMode()
{
    QString name;
    if (view._toggleSessionsGroup) {
        const std::vector<Toggle*> active = view._toggleSessionsGroup->ActiveToggles();
        if (!active.empty()) name = active.front()->Text();
    }
    // Optic Flow is no mode of its own in the list: it runs as "core" and is told apart by the
    // bOpticFlow flag set below. Other names are only lower-cased, so "Selective" looks for
    // "selective".
    const QString wanted = name == kOpticFlow ? QStringLiteral("core") : name.toLower();
    // A named empty list lets the reference bind to either list without copying, so the pointer
    // found below points into the store's own list.
    const std::vector<VXe> none;
    const std::vector<VXe>& modes =
        data && data->OpenTrainingInfo && data->OpenTrainingInfo->Data ? data->OpenTrainingInfo->Data->Programs : none;
    const VXe* found = OpenTrainingRules::FindMode(modes, wanted);
    if (!found || !data) {
        // Without the mode there are no exercise parameters to run: nothing starts.
        qWarning("Warm-up: the service lists no session mode \"%s\"", qPrintable(wanted));
        Toasts::Show(NotificationType::ERROR, NoModeText, kToastSeconds);
        return false;
    }
    // From here on Return may submit and the mode is fixed. Both flags change only after the
    // lookup succeeded.
    DisableEnterToSubmit = false;
    _isFirstSetup = false;
    const VXe mode = *found;  // the store's list may be replaced while it resolves
    data->SetUpcomingExercise(mode);
    data->CurrentSelectedData.bOpticFlow = name == kOpticFlow;
    data->CurrentSelectedData.fOpticFlowSpeed = 1;
    // The mode choice and the two texts go away, which leaves the three value rows, and the card
    // narrows to match.
    for (QWidget* part : {static_cast<QWidget*>(view._instructionsTop.data()),
                          static_cast<QWidget*>(view._instructionsBottom.data()), view._sessionModeLayout.data()})
        if (part) part->setVisible(false);
    if (view._closeButton) view._closeButton->setVisible(true);
    if (view.frame.card) view.frame.card->SetWidth(int(_warmupWidthParametersOnly));
    return true;
}

// The frame is noted before the base class hides the popup, so code that runs during the hiding
// already sees it in IsShowingThisFrame.
bool WarmUp::HidePopup(bool isResetFields)
{
    _hiddenInFrame = Time::FrameCount();
    return PopupManager::HidePopup(isResetFields);
}

// If the popup is hidden in frame 120, this stays true for the rest of frame 120 and turns false
// in 121. The initial -1 stands for not hidden yet.
bool WarmUp::IsShowingThisFrame() const { return IsOpen() || _hiddenInFrame == Time::FrameCount(); }

// Only asks for the exit and leaves the popup as it is. The callback is copied first, so a handler
// that replaces ExitExerciseIncomplete doesn't destroy the function being run.
void WarmUp::CancelFlow(bool)
{
    if (const auto exit = ExitExerciseIncomplete) exit();
}

// Only recolours the icon; showing the popup is up to ShowPopup, and whether the icon is visible
// at all is up to SetSettingsActive. Submit passes false to return it to the inactive colour.
void WarmUp::PrepareToShowPopup(bool active)
{
    if (view._settingsIcon)
        view._settingsIcon->SetColor(active ? Palette::WarmUpSettingsActive() : Palette::WarmUpSettingsInactive());
}

void WarmUp::SetSettingsActive(bool visible)
{
    if (view._settingsIcon) view._settingsIcon->setVisible(visible);
}
