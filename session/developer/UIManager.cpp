/*
 * Builds the exercise picker and handles its input. Create lays out one toggle per loaded exercise
 * beside a description card, gathers the bound widgets in a view and hands that to a UIManager
 * attached to the root widget. Start wires the widgets to the manager's methods. A toggle change
 * fills CurrentData and copies it to the data store, and RunExercise marks the launch as open
 * training before it loads a scene, so the store carries the choice over the scene change.
 */
#include "session/developer/UIManager.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AssetPaths.h"
#include "ui/builder/Builder.h"
#include "ui/builder/Controls.h"
#include "ui/theme/SessionMetrics.h"
#include "ui/theme/SessionPalette.h"

#include <QtDebug>
#include <cmath>

namespace {
using namespace Builder;

// Describes one entry of the list. The slot receives the entry's own widgets so they can be
// recoloured later, while the group is shared between entries so that their radios belong
// together.
Item ExerciseToggle(const DeveloperExercise& exercise, QPointer<ToggleGroup>& group, ExerciseToggleView& slot)
{
    return Card(SurfaceStyles::Panel(),
                {Row{Radio(QString()).InGroup(group).Name("ExerciseToggle").Bind(slot.toggle),
                     Text(exercise.sTitle, TextStyles::BodyStrong()).Stretch(1).Bind(slot.title),
                     Picture().KeepAspect().FixedSize(IconSize::L, IconSize::L).Bind(slot.icon)}
                     .Spacing(Space::S),
                 Text(exercise.sSDesc, TextStyles::Small().WithWrap()).Bind(slot.description)})
        .Margins(Insets::Chip)
        .Spacing(Space::XS);
}
}

UIManager* DeveloperPickerView::Create(Scene& scene, DataManager* data)
{
    DeveloperPickerView v;
    const std::vector<DeveloperExercise> exercises = DeveloperExercises::Load();
    // Sized up front so that the slot references handed to Bind do not move. Growing this vector
    // while the entries are being built would leave them dangling.
    std::vector<ExerciseToggleView> toggles(exercises.size());
    std::vector<Item> items;
    for (std::size_t i = 0; i < exercises.size(); ++i) items.push_back(ExerciseToggle(exercises[i], v.toggleGroup, toggles[i]));
    items.push_back(Spacer());
    QWidget* root = scene.View();
    Row{Column{Text(QStringLiteral("Exercises"), TextStyles::Heading()),
               Scroll{Column(std::move(items)).Spacing(Space::S)}.Stretch(1),
               Row{DropdownList({QStringLiteral("2D"), QStringLiteral("Anaglyph"), QStringLiteral("Active 3D")})
                       .Name("RenderModeDropdown")
                       .Bind(v.renderModeDropdown),
                   PushButton(QStringLiteral("RUN"), ButtonStyles::Primary()).Name("RunExercise").Bind(v.run),
                   PushButton(QString(), ButtonStyles::Ghost()).Name("HiddenButton").FixedSize(IconSize::S, IconSize::S).Bind(v.hidden)}
                   .Spacing(Space::S)}
            .Spacing(Space::M)
            .FixedWidth(Sizes::PickerListWidth),
        Card(SurfaceStyles::Card(),
             {Row{Text(QString(), TextStyles::Heading()).Stretch(1).Bind(v.optionTitle),
                  PushButton(QStringLiteral("Close"), ButtonStyles::Ghost()).Name("CloseDescription").Bind(v.closeDescription)},
              Picture().KeepAspect().FixedSize(Sizes::PickerIcon, Sizes::PickerIcon).Bind(v.descriptionIcon),
              Text(QString(), TextStyles::Body().WithWrap()).Bind(v.description), Spacer()})
            .Margins(Insets::Card)
            .Spacing(Space::M)
            .Stretch(1)
            .Visible(false)
            .Bind(v.descriptionPanel)}
        .Margins(Insets::DashboardPage)
        .Spacing(Space::L)
        .Fill(root);
    v.canvas = root;
    // Runs after Fill because each handler is attached to a toggle that must already be bound.
    // Handlers are added in exercise order, and RunExercise relies on the front one being the
    // first exercise.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        auto* handler = Engine::AddComponent<ButtonEventHandler>(toggles[i].toggle);
        handler->parameters = exercises[i];
        handler->toggleView = toggles[i];
        v.toggles.push_back(handler);
    }
    // Lets the group stand with no toggle on, the state CloseDescription leaves behind. With no
    // exercises loaded, no radio has joined a group and the pointer can be null.
    if (v.toggleGroup) v.toggleGroup->SetAllowSwitchOff(true);
    // The view becomes a const member of the manager, so whatever the manager needs has to be in v
    // before this move.
    auto* manager = new UIManager(std::move(v), data);
    Engine::AttachComponent(root, manager);
    return manager;
}

UIManager::UIManager(DeveloperPickerView built, DataManager* store) : view(std::move(built)), _dataManager(store) {}

// The height seen by the camera divided by the screen height in pixels. The factor pi / 360 turns
// degrees into radians and halves the angle in one step. For example, distance 10 with a 60 degree
// field of view gives 2 x 10 x tan(30 degrees), about 11.55, and over 1080 pixels about 0.0107; an
// orthographic size of 5 gives 10 / 1080, about 0.0093.
float UIManager::CanvasScale(bool orthographic, float orthographicSize, float distance, float fieldOfViewDegrees,
                             float screenHeight)
{
    // A height of zero or less would divide by zero or turn the scale negative, so it yields 1.
    if (screenHeight <= 0) return 1;
    const float h = orthographic ? 2 * orthographicSize
                                 : 2 * distance * std::tan(fieldOfViewDegrees * float(M_PI) / 360.0f);
    return h / screenHeight;
}

void UIManager::Start()
{
    // The screen is a widget canvas at the window's own pixels: no camera to scale it to.
    for (const QPointer<ButtonEventHandler>& handler : view.toggles) {
        // The view holds guarded pointers, so a handler that has been destroyed reads as null and
        // is skipped.
        if (!handler) continue;
        handler->_dataManager = _dataManager;
        // The new value is ignored because ToggleValueChanged reads the state of the toggles
        // itself.
        handler->toggleView.toggle->onValueChanged.AddListener(this, [this](bool) { ToggleValueChanged(); });
    }
    view.closeDescription->onClick.AddListener(this, [this] { CloseDescription(); });
    view.renderModeDropdown->onValueChanged.AddListener(this, [this](int entry) { RenderModeDropdownValueChanged(entry); });
    view.run->onClick.AddListener(this, [this] { RunExercise(); });
    view.hidden->onClick.AddListener(this, [this] { HiddenButton(); });
    ToggleValueChanged();  // every icon in its resting look
    // Has to follow the call above, which switches the panel on even when no exercise is chosen.
    Engine::SetActive(view.descriptionPanel, false);
}

// Works the picker's look out again from the toggles' present state rather than from the one that
// changed, so repeated calls for a single click end in the same result.
void UIManager::ToggleValueChanged()
{
    Engine::SetActive(view.descriptionPanel, true);
    const ButtonEventHandler* chosen = nullptr;
    for (const QPointer<ButtonEventHandler>& handler : view.toggles) {
        if (!handler) continue;
        const ExerciseToggleView& t = handler->toggleView;
        if (t.toggle->IsOn()) {
            // Should more than one toggle be on, the first in list order is taken.
            if (!chosen) chosen = handler;
            continue;
        }
        t.icon->SetSvg(AssetPaths::File(NormalIcons + handler->parameters.sIcon + ".svg"));
        for (Label* label : {t.title.data(), t.description.data()}) label->SetColor(Palette::PickerOptionIdle());
    }
    // With nothing chosen, CurrentData keeps the previous choice, so RUN after closing the
    // description still starts the exercise selected last.
    if (!chosen) return;
    CurrentData = chosen->MakeExerciseData();
    // The store gets its own copy at once, so the selection is in place before RUN is pressed.
    if (_dataManager) _dataManager->CurrentSelectedData = *CurrentData;
    const ExerciseToggleView& t = chosen->toggleView;
    view.description->SetText(CurrentData->sSDesc);
    t.icon->SetSvg(AssetPaths::File(ClickedIcons + CurrentData->sIcon + ".svg"));
    view.descriptionIcon->SetSvg(AssetPaths::File(NormalIcons + CurrentData->sIcon + ".svg"));
    for (Label* label : {t.title.data(), t.description.data()}) label->SetColor(Palette::PickerOptionChosen());
    view.optionTitle->SetText(CurrentData->sTitle.toUpper());
}

void UIManager::CloseDescription()
{
    if (view.toggleGroup && view.toggleGroup->AnyTogglesOn()) view.toggleGroup->SetAllTogglesOff(true);
    // Hidden last: if switching the toggles off reports a change, ToggleValueChanged shows the
    // panel again.
    Engine::SetActive(view.descriptionPanel, false);
}

void UIManager::RenderModeDropdownValueChanged(int entry)
{
    // Entries follow the order given to DropdownList: 0 is 2D, 1 is Anaglyph and 2 is Active 3D.
    // The first two share the main camera, so exactly one of the two flags is true after a known
    // entry.
    if (entry == 0 || entry == 1) {
        mainCameraOn = true;
        active3DCameraOn = false;
    } else if (entry == 2) {
        mainCameraOn = false;
        active3DCameraOn = true;
    } else {
        // An index outside the list leaves the flags and alternativeSceneName as they were.
        return;
    }
    alternativeSceneName.clear();
}

void UIManager::RunExercise()
{
    // RUN before any selection falls back to the first exercise and stores it just as a toggle
    // change would. With an empty list nothing is written or loaded.
    if (!CurrentData) {
        if (view.toggles.empty() || !view.toggles.front()) {
            qWarning("The developer picker has no exercise to run");
            return;
        }
        CurrentData = view.toggles.front()->MakeExerciseData();
        if (_dataManager) _dataManager->CurrentSelectedData = *CurrentData;
    }
    // The picker previews nothing: its run is an exercise outside any program.
    if (_dataManager) _dataManager->TrainingSceneType = TrainingSceneType::OpenTraining;
    if (alternativeSceneName == StereoscopicScene) {
        qWarning().noquote() << "The scene \"" + StereoscopicScene + "\" is not part of this client; nothing is loaded";
        return;
    }
    SceneManager::Get().LoadScene(SceneNames::All.value(3));
}

void UIManager::HiddenButton() { SceneManager::Get().LoadScene(SceneNames::DeveloperCustomize); }
