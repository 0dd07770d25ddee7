#pragma once
// An on-screen log panel for trying builds on devices without a console: Log shows the panel
// and appends a time-stamped line; the panel survives scene changes.
#include "engine/core/Singleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

#include <QPointer>
#include <QTime>
#include <functional>

class CustomDebug : public Singleton<CustomDebug> {
    Q_OBJECT
public:
    QPointer<Label> _text;
    QPointer<ScrollView> _scrollRect;
    QPointer<QWidget> _panel;
    QPointer<Button> _clearButton;
    QPointer<Button> _closeButton;

    // The local clock of the time stamps (tests set it).
    std::function<QTime()> Now = [] { return QTime::currentTime(); };

    // "[" + the time on the 12-hour clock as hh:mm:ss + "] " + value + a line feed.
    void Log(const QString& value);
    void Clear();
    void Close();
    QString Text() const { return _log; }

protected:
    void Awake() override;

private:
    QString _log;
};
