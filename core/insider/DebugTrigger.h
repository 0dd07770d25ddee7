#pragma once
// The guided-tour tester panel of insiders, shown and hidden by the insider keys (F7): one
// button per trigger of the packaged "DebugTriggers.json" (fired without consuming the tours),
// a button that makes every tour of the user unseen again with its status, and a close button.
// The panel is built over the loaded scene the first time it shows there.
#include "core/insider/DebugTriggerButton.h"
#include "engine/core/Singleton.h"
#include "engine/widgets/Button.h"

#include <QPointer>
#include <QWidget>

#include <vector>

struct DebugTriggerEntry {
    QString label;
    SequenceTrigger trigger = SequenceTrigger::Test;
    std::vector<TriggerParams> params;
};

class DebugTrigger : public Singleton<DebugTrigger> {
    Q_OBJECT
public:
    QPointer<QWidget> _container;
    QPointer<Button> _closeWindow, _clearUserProgress;
    QPointer<QWidget> _clearUserProgressStatus;
    std::vector<QPointer<DebugTriggerButton>> _buttons;
    bool IsActive = false;

    static inline const QString ClearedText = QStringLiteral("Tours reset");
    static inline const QString NotClearedText = QStringLiteral("Tours not reset: the service did not answer");

    // Shows the panel when true (building it over the loaded scene when it has none there),
    // hides it when false; IsActive then says whether it shows.
    void SetActive(bool value);
    // The buttons of the asset file; an unreadable file or entry is logged and left out.
    static std::vector<DebugTriggerEntry> LoadButtons(const QString& path);

private:
    void Build(QWidget* view);
    void ClearUserProgress();
};
