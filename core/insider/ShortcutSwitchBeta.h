#pragma once
// Moves the device between the public and the insider channel with a secret key chord (the
// marker file "betatester.txt" in the working directory; the remote configuration reads it at
// the next start), and gives insiders three developer keys: F6 runs game time faster, F7 shows
// the tour debug panel, F8 starts a warm-up.
#include "engine/core/Behaviour.h"

#include <QString>

#include <array>
#include <optional>

class ShortcutSwitchBeta : public Behaviour {
    Q_OBJECT
public:
    float _speedMultiplier = 10;
    std::array<Qt::Key, 4> shortcutKeycodes{};
    int previousAmtKeyPress = 0;
    bool isSpedUp = false;

    static bool IsBetatester();
    static void ToggleBeta();
    static QString GetBetatesterFile() { return QStringLiteral("betatester.txt"); }
    // The chord of this build ("Ctrl+Alt+Shift+I" unless the build sets another).
    static std::array<Qt::Key, 4> BuildChord();
    // A development build answers the developer keys without the insider flag.
    static bool IsDevelopmentEnvironment();
    // Tests: forget the cached flag.
    static void ResetForTests() { _isBetatester.reset(); }

    static inline const QString InsiderText =
        QStringLiteral("You are now on the insider channel. Please restart the application to apply changes.");
    static inline const QString PublicText =
        QStringLiteral("You are now on the public channel. Please restart the application to apply changes.");

protected:
    void Start() override;
    void Update() override;
    bool WantsFrames() const override { return false; }  // follows keys

private:
    static inline std::optional<bool> _isBetatester;
};
