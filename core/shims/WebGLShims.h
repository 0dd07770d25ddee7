#pragma once
// The parts of the copy-and-paste bridge and window switching that browser builds need. On
// the desktop the page script does not exist: the bridge's registration and hand-over do
// nothing, and full-screen switching is the window manager's.
#include "engine/core/Behaviour.h"

#include <QString>

// Hides its own object when created (controls that only browser builds lack).
class HideForWebGL : public Behaviour {
    Q_OBJECT
protected:
    void Awake() override;
};

class WebGLCopyAndPasteAPI {
public:
    static void Init(const QString& objectName, const QString& cutCopyCallbackFuncName,
                     const QString& pasteCallbackFuncName);
    static void PassCopyToBrowser(const QString& str);
};

class WebGLCopyAndPaste : public Behaviour {
    Q_OBJECT
public:
    // Sends Control + key, then Meta + key, to the selected input field ("c", "x" or "v").
    static void SendKey(const QString& baseKey);
    void GetClipboard(const QString& key);
    void ReceivePaste(const QString& str);
};

class WebGLSwitchFullScreen : public Behaviour {
    Q_OBJECT
public:
    bool SetWindowed = false;
};
