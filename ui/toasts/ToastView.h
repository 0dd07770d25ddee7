#pragma once
// One toast as laid out by the default template: a card with a tinted icon badge
// ("IconBG", and "IconBG/Icon" on it), the message, a close button, and the
// "OpenNotification" clip (fade and slide in) on its Animator. Clicking anywhere on it clicks
// the close button.
#include "engine/widgets/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <QPointer>
#include <QWidget>

class ToastView : public QWidget {
public:
    static constexpr const char* OpenClip = "OpenNotification";
    static constexpr int DefaultWidth = 380;

    explicit ToastView(QWidget* parent = nullptr);

    Image* IconBG() const { return _iconBg; }
    Image* Icon() const { return _icon; }
    Label* Message() const { return _message; }
    Button* CloseButton() const { return _close; }
    Animator* Animation() const { return _animator; }

    void SetMessage(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A click anywhere on the toast is a click of its close button.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Fit();
    bool _pressed = false;
    QPointer<QWidget> _card;
    QPointer<Image> _iconBg;
    QPointer<Image> _icon;
    QPointer<Label> _message;
    QPointer<Button> _close;
    QPointer<Animator> _animator;
};
