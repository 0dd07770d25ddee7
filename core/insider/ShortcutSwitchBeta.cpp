/*
 * Polls the keyboard each update to switch the insider marker file and to serve the developer
 * keys. Start fixes the chord, Update counts how many of its keys are down and calls ToggleBeta
 * when the count reaches four, and the developer keys are read after that behind the insider or
 * development check. The insider state is cached in a static optional, which ToggleBeta keeps in
 * step with the file.
 */
#include "core/insider/ShortcutSwitchBeta.h"

#include "core/SceneNames.h"
#include "core/data/DataManager.h"
#include "core/insider/DebugTrigger.h"
#include "core/net/ApiHooks.h"
#include "core/session/TrainingLaunch.h"
#include "engine/core/EngineObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>

#ifndef APP_INSIDER_CHORD
#define APP_INSIDER_CHORD "Ctrl+Alt+Shift+I"
#endif

std::array<Qt::Key, 4> ShortcutSwitchBeta::BuildChord()
{
    std::array<Qt::Key, 4> keys{Qt::Key_Control, Qt::Key_Alt, Qt::Key_Shift, Qt::Key_I};
    const QKeySequence sequence = QKeySequence::fromString(QStringLiteral(APP_INSIDER_CHORD));
    if (sequence.isEmpty()) return keys;
    // Only the first combination counts when the build setting lists several.
    const QKeyCombination combination = sequence[0];
    std::size_t n = 0;
    const std::pair<Qt::KeyboardModifier, Qt::Key> modifiers[] = {{Qt::ControlModifier, Qt::Key_Control},
                                                                  {Qt::AltModifier, Qt::Key_Alt},
                                                                  {Qt::ShiftModifier, Qt::Key_Shift},
                                                                  {Qt::MetaModifier, Qt::Key_Meta}};
    std::array<Qt::Key, 4> chord{};
    // The n < 3 test keeps the fourth slot free for the letter.
    for (const auto& [modifier, key] : modifiers)
        if (combination.keyboardModifiers().testFlag(modifier) && n < 3) chord[n++] = key;
    // With "Ctrl+Shift+I" n ends at 2, so the default chord is used: Update compares against
    // exactly four held keys and needs every slot filled.
    if (n != 3) {
        qWarning("The insider chord must be three modifier keys and a letter; using Ctrl+Alt+Shift+I");
        return keys;
    }
    chord[3] = combination.key();
    return chord;
}

bool ShortcutSwitchBeta::IsDevelopmentEnvironment()
{
#ifdef APP_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

bool ShortcutSwitchBeta::IsBetatester()
{
    // The disk is checked once, since Update asks on every run; a marker file added or removed by
    // hand is not noticed until the next start.
    if (!_isBetatester) _isBetatester = QFileInfo(GetBetatesterFile()).isFile();
    return *_isBetatester;
}

void ShortcutSwitchBeta::ToggleBeta()
{
    const bool insider = IsBetatester();
    QFile marker(GetBetatesterFile());
    if (insider) {
        if (!marker.remove()) {
            qWarning().noquote() << "The insider marker could not be removed: " + marker.errorString();
            return;
        }
    } else if (!marker.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "The insider marker could not be created: " + marker.errorString();
        return;
    }
    marker.close();
    // Reached only when the file really changed; both failure paths return with the cached flag
    // still matching the disk.
    _isBetatester = !insider;
    ApiHooks::ShowToast(ToastLevel::SUCCESS, insider ? PublicText : InsiderText, 8);
}

void ShortcutSwitchBeta::Start()
{
    if (Host()) Engine::DontDestroyOnLoad(Host());
    shortcutKeycodes = BuildChord();
}

void ShortcutSwitchBeta::Update()
{
    int held = 0;
    for (Qt::Key key : shortcutKeycodes) held += Input::GetKey(key) ? 1 : 0;
    // Acts on the change to four, not on the state: counts of 3, 4, 4, 3 toggle once, and a key
    // must be released before the chord works again.
    if (held == 4 && previousAmtKeyPress != 4) ToggleBeta();
    previousAmtKeyPress = held;

    // Stands after the chord, so that a public device can still become an insider one.
    if (!IsBetatester() && !IsDevelopmentEnvironment()) return;
    if (Input::GetKeyDown(Qt::Key_F6)) {
        Time::SetTimeScale(isSpedUp ? 1.0f : _speedMultiplier);
        isSpedUp = !isSpedUp;
    }
    const bool onLogin = SceneManager::Get().ActiveSceneName() == SceneNames::Login;
    if (Input::GetKeyDown(Qt::Key_F7) && !onLogin) {
        if (DebugTrigger* panel = DebugTrigger::Instance()) panel->SetActive(!panel->IsActive);
    }
    if (Input::GetKeyDown(Qt::Key_F8) && !onLogin) TrainingLaunch::StartWarmUp(DataManager::Instance());
}
