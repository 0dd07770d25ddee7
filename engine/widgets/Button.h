#pragma once
// A push button: a rounded block in its style's colours with a caption, or (with a target
// graphic) any content tinted by the transition. onClick runs on a click while interactable,
// and on Space or Return while focused.
#include "engine/widgets/Event.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Styles.h"

#include <QPixmap>

class Button : public Selectable {
    Q_OBJECT
public:
    explicit Button(const QString& text = {}, QWidget* parent = nullptr);

    QString Text() const { return _text; }
    void SetText(const QString& text);
    void SetIcon(const QPixmap& icon);
    void SetStyle(const ButtonStyle& style);  // also sets the colour block from it
    const ButtonStyle& Style() const { return _style; }
    // Runs the click as the pointer would (for keyboard submit and tests).
    void Press();

    Event<> onClick;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void OnPointerClick() override;

private:
    QString _text;
    QPixmap _icon;
    ButtonStyle _style;
};
