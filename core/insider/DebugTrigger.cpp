/*
 * Turns a JSON list into a panel of tour buttons laid over the active scene, and shows or hides it
 * on request. SetActive is the way in: it calls Build when there is no live container, and Build
 * reads the list, makes the widgets and attaches one DebugTriggerButton to each. The container is
 * held by a guarded pointer, so once its scene has destroyed it the next show builds a new panel.
 * Clearing the user's progress runs as a service task whose reply may arrive after the panel is
 * gone.
 */
#include "core/insider/DebugTrigger.h"

#include "core/edit/DataEditManager.h"
#include "core/net/ApiSession.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/Label.h"
#include "engine/platform/AssetPaths.h"
#include "ui/builder/Builder.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/popups/PopupFrame.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtGlobal>

namespace {
// Above the tours it replays.
constexpr int kPanelOrder = 3000;
}

// Keeps the order of the file. A file that cannot be used gives an empty list, and Build then
// still makes a panel with its close and clear buttons.
std::vector<DebugTriggerEntry> DebugTrigger::LoadButtons(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Tour tester: cannot read %s", qUtf8Printable(path));
        return {};
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    // Text that does not parse gives a null document, so this test catches broken JSON as well as
    // a top level that is not an array.
    if (!doc.isArray()) {
        qWarning("Tour tester: %s is not a list of buttons", qUtf8Printable(path));
        return {};
    }
    std::vector<DebugTriggerEntry> entries;
    for (const QJsonValue& item : doc.array()) {
        const QJsonObject o = item.toObject();
        const std::optional<SequenceTrigger> trigger = SequenceTriggerFromName(o.value("trigger").toString());
        if (!trigger) {
            qWarning("Tour tester: unknown trigger \"%s\" left out", qUtf8Printable(o.value("trigger").toString()));
            continue;
        }
        DebugTriggerEntry entry;
        entry.trigger = *trigger;
        // A missing label, or one that is not a string, falls back to the trigger's own name.
        entry.label = o.value("label").toString(SequenceTriggerName(*trigger));
        // Parameters are arrays of two, key then value: [["name","train"],["extra"]] yields one
        // parameter, and the short pair is dropped without a log line. An entry with no "params"
        // gives an empty list.
        for (const QJsonValue& pair : o.value("params").toArray()) {
            const QJsonArray kv = pair.toArray();
            if (kv.size() == 2) entry.params.push_back({kv[0].toString(), kv[1].toString()});
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void DebugTrigger::Build(QWidget* view)
{
    using namespace Builder;
    QWidget* layer = PopupFrame::Layer(view, kPanelOrder, QStringLiteral("DebugTrigger"));
    const std::vector<DebugTriggerEntry> entries = LoadButtons(AssetPaths::File(QStringLiteral("config/DebugTriggers.json")));
    std::vector<Item> rows;
    // Sized up front because each builder item binds to an element of this vector; growing it in
    // the loop could move the elements away from those bindings.
    std::vector<QPointer<Button>> buttons(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        rows.push_back(PushButton(entries[i].label, ButtonStyles::Secondary()).Bind(buttons[i]));
    QPointer<Button> close, clear;
    QPointer<QWidget> status, panel;
    Card(SurfaceStyles::Card(),
         {Row{Text(QStringLiteral("Tour triggers"), TextStyles::SectionTitle()), Spacer(),
              PushButton(QStringLiteral("Close"), ButtonStyles::Ghost()).Name(QStringLiteral("CloseWindow")).Bind(close)}
              .Margins(Insets::None),
          Scroll{Column(std::move(rows)).Spacing(Space::XS).Margins(Insets::None)}.MinimumHeight(Sizes::ListMinimum),
          Row{PushButton(QStringLiteral("Clear user progress"), ButtonStyles::Primary())
                  .Name(QStringLiteral("ClearUserProgress"))
                  .Bind(clear),
              Text(ClearedText, TextStyles::Small()).Name(QStringLiteral("ClearUserProgressStatus")).Bind(status),
              Spacer()}
              .Margins(Insets::None)})
        .Name(QStringLiteral("DebugTriggerPanel"))
        .FixedWidth(Sizes::SettingsPanelWidth)
        .Bind(panel)
        .Make(layer);
    panel->move(Space::L, Space::L);
    panel->adjustSize();
    _container = layer;
    _closeWindow = close;
    _clearUserProgress = clear;
    _clearUserProgressStatus = status;
    // Pointers left from a panel of an earlier scene must go, since SetActive focuses the front
    // element.
    _buttons.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* trigger = new DebugTriggerButton();
        // The trigger and its parameters are in place before the component is attached, so it
        // never runs on its host with the default trigger.
        trigger->_trigger = entries[i].trigger;
        trigger->_triggerParams = entries[i].params;
        Engine::AttachComponent(buttons[i], trigger);
        _buttons.push_back(trigger);
    }
    // Built once per scene: the panel's first activation.
    Engine::SetActive(status, false);
    close->onClick.AddListener(this, [this] { SetActive(false); });
    clear->onClick.AddListener(this, [this] { ClearUserProgress(); });
    if (PointerCursor* cursors = PointerCursor::Instance()) cursors->AssignHoverEventsToChildren(layer);
}

// Hides the last result first, so that a second press does not show an old answer while the new
// request is under way.
void DebugTrigger::ClearUserProgress()
{
    if (_clearUserProgressStatus) Engine::SetActive(_clearUserProgressStatus, false);
    DataEditManager* hub = DataEditManager::Instance();
    if (!hub) return;
    // The status shows whatever the service answers; with no reply at all (an HTTP error, a
    // time-out) it says the tours were not reset rather than leave the tester guessing.
    QPointer<QWidget> status = _clearUserProgressStatus;
    // Holds a guarded pointer by value rather than reading the member: when the scene and its
    // panel go before the reply, the pointer is null and the answer is dropped.
    const auto show = [status](const QString& text) {
        if (!status) return;
        if (auto* label = qobject_cast<Label*>(status.data())) label->SetText(text);
        Engine::SetActive(status, true);
    };
    ApiSessionPort::Get().RunTask(hub->ClearAllOnboardingSequences(
        [show] { show(ClearedText); }, [show](const HttpReply&) { show(NotClearedText); }));
}

void DebugTrigger::SetActive(bool value)
{
    // Only a request to show can build the panel; hiding one that does not exist does nothing
    // here.
    if (!_container && value)
        if (Scene* scene = SceneManager::Get().ActiveScene())
            if (scene->View()) Build(scene->View());
    // Still no container when there is no active scene or it has no view, so the flag must not
    // claim a visible panel.
    if (!_container) {
        IsActive = false;
        return;
    }
    Engine::SetActive(_container, value);
    // Read back from the widget instead of copied from the argument, so the F7 toggle, which
    // negates this flag, follows the real state.
    IsActive = !_container->isHidden();
    // Puts keyboard focus on the first trigger, so the list can be used without the pointer.
    if (value && !_buttons.empty() && _buttons.front())
        if (auto* first = qobject_cast<QWidget*>(_buttons.front()->Host())) first->setFocus(Qt::TabFocusReason);
}
