#pragma once
// At most one toggle on among its members. With allowSwitchOff false the one that is on
// cannot be switched off by itself (only by another being switched on).
#include <QObject>
#include <QPointer>
#include <vector>

class Toggle;

class ToggleGroup : public QObject {
    Q_OBJECT
public:
    explicit ToggleGroup(QObject* parent = nullptr);

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool on);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Turns the others off; true when the toggle is still there after their listeners ran.
    bool NotifyToggleOn(Toggle* toggle, bool sendCallback);
    std::vector<QPointer<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};
