/*
 * Wraps a Qt text editor in a selectable field that draws its own frame. Exactly one editor is
 * created, by line type, and methods reach it through Editor or by testing the two pointers. Text
 * changes from typing or from code meet in OnEditorTextChanged, which decides whether listeners
 * hear of them. Focus and mouse events on the editor pass through eventFilter, which keeps
 * selection and editing in step. Editing can end by several routes, but all go through EndEdit,
 * whose flag makes onEndEdit run once per edit. Listeners may destroy the field, so its result
 * must be checked before touching members.
 */
#include "engine/widgets/InputField.h"

#include "engine/widgets/FocusSystem.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>

InputField::InputField(QWidget* parent, LineType lineType)
    : Selectable(parent),
      _lineType(lineType),
      _style(Styles::Field())
{
    setCursor(Qt::IBeamCursor);
    setFocusPolicy(Qt::NoFocus);  // the editor inside takes the keyboard
    if (lineType == LineType::SingleLine) {
        _line = new QLineEdit(this);
        _line->setFrame(false);
        connect(_line, &QLineEdit::textChanged, this, &InputField::OnEditorTextChanged);
        connect(_line, &QLineEdit::returnPressed, this, [this] { DeactivateInputField(); });
    } else {
        _multi = new QPlainTextEdit(this);
        _multi->setFrameShape(QFrame::NoFrame);
        // Tab moves on to the next widget instead of being typed into the text.
        _multi->setTabChangesFocus(true);
        connect(_multi, &QPlainTextEdit::textChanged, this, &InputField::OnEditorTextChanged);
    }
    Editor()->installEventFilter(this);
    ApplyStyle();
}

QWidget* InputField::Editor() const
{
    if (_line) return _line;
    return _multi;
}

QString InputField::Text() const
{
    if (_line) return _line->text();
    if (_multi) return _multi->toPlainText();
    return {};
}

QString InputField::Clip(const QString& text) const { return _limit > 0 ? text.left(_limit) : text; }

void InputField::SetText(const QString& text)
{
    const QString clipped = Clip(text);
    // Compared after clipping, so text that differs only beyond the limit changes nothing and
    // notifies nobody.
    if (clipped == Text()) return;
    if (_line) _line->setText(clipped);
    else if (_multi) _multi->setPlainText(clipped);
}

void InputField::SetTextWithoutNotify(const QString& text)
{
    // The editor signals its change while SetText is still running, so the flag covers exactly
    // that call.
    _silent = true;
    SetText(text);
    _lastText = Text();
    _silent = false;
}

void InputField::SetPlaceholder(const QString& text)
{
    if (_line) _line->setPlaceholderText(text);
    if (_multi) _multi->setPlaceholderText(text);
}

void InputField::SetContentType(ContentType type)
{
    if (_line) _line->setEchoMode(type == ContentType::Password ? QLineEdit::Password : QLineEdit::Normal);
}

void InputField::SetCharacterLimit(int limit)
{
    _limit = std::max(0, limit);
    // 32767 is QLineEdit's own default maximum, used here to lift the limit.
    if (_line) _line->setMaxLength(_limit > 0 ? _limit : 32767);
    if (_limit > 0 && Text().size() > _limit) SetText(Text());
}

void InputField::SetReadOnly(bool on)
{
    if (_line) _line->setReadOnly(on);
    if (_multi) _multi->setReadOnly(on);
}

bool InputField::IsReadOnly() const { return _line ? _line->isReadOnly() : _multi && _multi->isReadOnly(); }

void InputField::SetStyle(const FieldStyle& style)
{
    _style = style;
    ApplyStyle();
}

void InputField::ApplyStyle()
{
    QWidget* editor = Editor();
    if (!editor) return;
    QFont f = font();
    f.setPixelSize(_style.fontPixelSize);
    editor->setFont(f);
    QPalette pal = editor->palette();
    // A transparent base lets the background drawn by paintEvent show through the editor.
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, _style.fg);
    pal.setColor(QPalette::PlaceholderText, _style.placeholder);
    pal.setColor(QPalette::Highlight, Palette::Selection());
    pal.setColor(QPalette::HighlightedText, _style.fg);
    editor->setPalette(pal);
    if (_multi) _multi->viewport()->setAutoFillBackground(false);
    updateGeometry();
    // Font or padding may have changed with no change of size, so the editor is placed again by
    // hand; the null event keeps the base class out of it.
    resizeEvent(nullptr);
    update();
}

bool InputField::IsFocused() const { return _editing; }

void InputField::ActivateInputField()
{
    if (!IsInteractable()) return;
    Select();
    // After Return the field can still be selected with editing over; this resumes editing in that
    // case.
    if (!_editing && IsSelected()) {
        _editing = true;
        update();
    }
    if (QWidget* editor = Editor()) editor->setFocus(Qt::OtherFocusReason);
}

void InputField::DeactivateInputField()
{
    // Editing ends before the focus is cleared, so the FocusOut that follows finds nothing left to
    // end.
    if (!EndEdit()) return;
    if (QWidget* editor = Editor(); editor && editor->hasFocus()) editor->clearFocus();
}

bool InputField::EndEdit()
{
    if (!_editing) return true;
    // Cleared before the listeners run: one that deactivates the field again returns at the check
    // above instead of recursing.
    _editing = false;
    update();
    return onEndEdit.Invoke(Text());
}

void InputField::OnSelect()
{
    // Set first, because setFocus can send FocusIn through eventFilter before it returns.
    _editing = true;
    if (QWidget* editor = Editor()) editor->setFocus(Qt::MouseFocusReason);
    update();
    onSelect.Invoke(Text());
}

void InputField::OnDeselect()
{
    if (!EndEdit()) return;
    if (QWidget* editor = Editor(); editor && editor->hasFocus()) editor->clearFocus();
    onDeselect.Invoke(Text());
}

void InputField::OnEditorTextChanged()
{
    if (_multi && _limit > 0 && _multi->toPlainText().size() > _limit) {
        // The plain editor has no limit of its own: cut the excess, keeping the caret at the end.
        const bool silent = _silent;
        _silent = true;
        _multi->setPlainText(_multi->toPlainText().left(_limit));
        _multi->moveCursor(QTextCursor::End);
        _silent = silent;
    }
    const QString text = Text();
    if (text == _lastText) return;
    // Recorded even when silent, so the next change is compared with what the editor really holds,
    // and before the call, so a listener may set the text again.
    _lastText = text;
    if (!_silent) onValueChanged.Invoke(text);
}

void InputField::OnPointerClick() { ActivateInputField(); }

bool InputField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Editor()) {
        // A press on the editor selects the field even where the window is not active.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
            // Returning false lets the editor have the event while the field stays unselected.
            if (!IsInteractable()) return false;
            if (!IsSelected()) Select();
            else if (!_editing) _editing = true;
            update();
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching windows or opening a popup such as a context menu takes the focus only for
            // a while, so editing goes on.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
            // The keyboard went to another widget: editing ends and the selection goes too.
            QWidget* now = QApplication::focusWidget();
            // Kept: the selection's listeners, reached through the focus system, may destroy the field.
            QPointer<InputField> self(this);
            // With no newly focused widget, or one inside this field, the selection stays and only
            // the edit ends.
            if (IsSelected() && now && !isAncestorOf(now)) FocusSystem::Get().ClearSelection();
            else EndEdit();
            // The base class filter must not run on a destroyed field.
            if (!self) return false;
        }
    }
    return Selectable::eventFilter(watched, event);
}

QSize InputField::sizeHint() const
{
    const int h = _lineType == LineType::SingleLine ? _style.height : _style.height * 3;
    return QSize(200, h);
}

void InputField::resizeEvent(QResizeEvent* event)
{
    if (QWidget* editor = Editor()) {
        QRect r = rect().marginsRemoved(_style.padding);
        // A single line keeps its natural height and is centred, using only the side padding: 22
        // high in a field of 40 starts at y = 9. A multi-line editor fills the padded area.
        if (_line)
            r = QRect(r.left(), (height() - _line->sizeHint().height()) / 2, r.width(), _line->sizeHint().height());
        editor->setGeometry(r);
    }
    if (event) Selectable::resizeEvent(event);
}

void InputField::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!IsInteractable()) p.setOpacity(0.55);
    const bool hot = _editing || CurrentState() == State::Highlighted;
    const QColor border = _editing ? _style.borderFocused : hot ? _style.border.darker(115) : _style.border;
    if (_editing) {
        QColor glow = _style.borderFocused;
        glow.setAlpha(45);
        // Four wide on a path 2 inside the edge, the glow just reaches the widget's bounds. It is
        // drawn first so that background and border lie over it.
        p.setPen(QPen(glow, 4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), _style.radius, _style.radius);
    }
    p.setPen(QPen(border, _editing ? 1.5 : 1));
    p.setBrush(_style.bg);
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), _style.radius, _style.radius);
}
