#pragma once
// A text field, single or multi-line, with placeholder, password masking and a character
// limit. onValueChanged runs on every change of the text (typed or set with SetText),
// onEndEdit when editing ends (focus lost, or Return in a single-line field), onSelect and
// onDeselect when the field gains and loses the selection.
#include "engine/widgets/Event.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Styles.h"

#include <QPointer>

class QLineEdit;
class QPlainTextEdit;

class InputField : public Selectable {
    Q_OBJECT
public:
    enum class LineType { SingleLine, MultiLine };
    enum class ContentType { Standard, Password };

    explicit InputField(QWidget* parent = nullptr, LineType lineType = LineType::SingleLine);

    QString Text() const;
    void SetText(const QString& text);
    void SetTextWithoutNotify(const QString& text);
    void SetPlaceholder(const QString& text);
    void SetContentType(ContentType type);
    void SetCharacterLimit(int limit);  // 0: none
    int CharacterLimit() const { return _limit; }
    void SetReadOnly(bool on);
    bool IsReadOnly() const;
    void SetStyle(const FieldStyle& style);
    LineType Lines() const { return _lineType; }

    bool IsFocused() const;
    void ActivateInputField();    // focus and select
    void DeactivateInputField();  // end editing
    QWidget* Editor() const;      // the Qt editor inside (for cursors and key handling)
    QWidget* KeyboardTarget() override { return Editor(); }

    Event<QString> onValueChanged;
    Event<QString> onEndEdit;
    Event<QString> onSelect;
    Event<QString> onDeselect;

    QSize sizeHint() const override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void OnPointerClick() override;

private:
    void OnEditorTextChanged();
    bool EndEdit();  // false when an end-of-edit listener destroyed the field
    void ApplyStyle();
    QString Clip(const QString& text) const;
    LineType _lineType;
    QPointer<QLineEdit> _line;
    QPointer<QPlainTextEdit> _multi;
    FieldStyle _style;
    int _limit = 0;
    bool _silent = false;
    bool _editing = false;
    QString _lastText;
};
