#include "ui/inputs/FixInputCaret.h"

#include "engine/core/Task.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <algorithm>

namespace {
Task PlaceAgainNextFrame(std::function<void()> place)
{
    co_await NextFrame();
    place();
}
}

void FixInputCaret::Awake()
{
    if (!inputField) inputField = qobject_cast<InputField*>(Host());
    if (inputField) inputField->installEventFilter(this);
}

void FixInputCaret::PlaceCaret()
{
    if (!inputField) return;
    QWidget* editor = inputField->Editor();
    if (!editor) return;
    QPoint p = editor->mapFrom(inputField, _press);
    p.setX(std::clamp(p.x(), 0, std::max(0, editor->width() - 1)));
    p.setY(std::clamp(p.y(), 0, std::max(0, editor->height() - 1)));
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setCursorPosition(line->cursorPositionAt(p));
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(editor)) multi->setTextCursor(multi->cursorForPosition(p));
}

bool FixInputCaret::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the editor itself places the caret natively; the padding around it does not.
    if (event->type() != QEvent::MouseButtonPress || watched != inputField || !IsActiveAndEnabled()) return false;
    auto* e = static_cast<QMouseEvent*>(event);
    if (e->button() != Qt::LeftButton || inputField->IsFocused() || !inputField->IsInteractable()) return false;
    _press = e->position().toPoint();
    PlaceCaret();
    // Again once the focus has settled: gaining the focus may move the caret.
    StartTask(PlaceAgainNextFrame([this] { PlaceCaret(); }));  // a task on this ends with it
    return false;
}
