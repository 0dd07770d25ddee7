/*
 * Turns the browser bridge's copy and paste calls into key events and clipboard access on the
 * desktop. GetClipboard first sends the key to the selected field, then reads the clipboard;
 * ReceivePaste only fills the clipboard and inserts nothing.
 */
#include "core/shims/WebGLShims.h"

#include "core/shims/ClipboardHelper.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/FocusSystem.h"
#include "engine/widgets/InputField.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>

void HideForWebGL::Awake()
{
    if (Host()) Engine::SetActive(Host(), false);
}

void WebGLCopyAndPasteAPI::Init(const QString&, const QString&, const QString&) {}
void WebGLCopyAndPasteAPI::PassCopyToBrowser(const QString&) {}

void WebGLCopyAndPaste::SendKey(const QString& baseKey)
{
    auto* field = dynamic_cast<InputField*>(FocusSystem::Get().CurrentSelected());
    if (!field || baseKey.isEmpty()) return;
    // The focus may sit on a child of the field, which is then the widget that must get the keys.
    QWidget* target = field->focusWidget() ? field->focusWidget() : field;
    // Only the first character counts: "copy" becomes "C" and so Qt::Key_C.
    const int key = QKeySequence::fromString(baseKey.left(1).toUpper())[0].key();
    for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::MetaModifier}) {
        QKeyEvent press(QEvent::KeyPress, key, modifier, baseKey.left(1));
        // sendEvent returns after delivery, so the event may live on the stack and GetClipboard
        // can read the result straight afterwards.
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifier, baseKey.left(1));
        QApplication::sendEvent(target, &release);
    }
}

void WebGLCopyAndPaste::GetClipboard(const QString& key)
{
    SendKey(key);
    WebGLCopyAndPasteAPI::PassCopyToBrowser(QApplication::clipboard() ? QApplication::clipboard()->text() : QString());
}

void WebGLCopyAndPaste::ReceivePaste(const QString& str) { ClipboardHelper::CopyToClipboard(str); }
