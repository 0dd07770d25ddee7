#pragma once
// The scene's one tooltip view: a boxed text with an arrow, placed on a side of the trigger
// and faded in on real time. Triggers (TooltipHoverItem) ask it to show. World positions are
// window pixels with the origin at the window's centre and y pointing up.
// A scene that builds no view of its own gets the default one at its first hover (ViewFor),
// so start-up builds nothing of it.
#include "engine/core/Singleton.h"
#include "engine/core/Task.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <QColor>
#include <QMargins>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVBoxLayout>

class TooltipHover : public Singleton<TooltipHover> {
    Q_OBJECT
public:
    enum class Anchor { Auto = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

    // Builds the default view (canvas, box, text and arrow) over a screen and puts the
    // component on it.
    static TooltipHover* Create(QWidget* screen);
    // The view a trigger shows in: the one built last while it lives in the trigger's window,
    // else the default one, built now over the trigger's scene (its window when in none).
    static TooltipHover* ViewFor(QWidget* trigger);
    // The view built last, while it lives; builds none.
    static TooltipHover* Current();
    // Its start ran: a show before that would be undone by the start's Hide.
    bool IsReady() const { return _ready; }

    QPointer<Label> _text;
    QPointer<QWidget> _popup;
    QPointer<Canvas> _canvas;
    QPointer<QWidget> _pointerContainer;
    QPointer<::Image> _pointer;
    QPointer<QVBoxLayout> _toolipVerticalLayoutGroup;
    QPointer<QVBoxLayout> _textVerticalLayoutGroup;
    int _sortOrder = 10000;
    QPointer<CanvasGroup> _canvasGroup;
    float fadeDuration = 0.1f;

    void Show(const QString& text, bool isOverrideColor, const QColor& color, bool isRestrictWidth,
              float overwriteWidth, bool isEnableAnimation, int padding, float lineHeight, QPointF position,
              float posOffset, bool isOverrideAlignment, Qt::Alignment textAlign, Anchor anchor);
    void Hide();

    // World space of the window that holds a widget.
    static QPointF WorldPositionOf(const QWidget* widget);  // its centre
    QRectF BoxWorldRect() const;                            // the box with its arrow room
    Anchor ShownSide() const { return _side; }
    // Where the box's pivot was put: the trigger's position plus the offset.
    QPointF PivotWorldPosition() const { return _pivotWorld; }
    QMargins BoxPadding() const;
    float DefaultWidth() const { return _defaultWidth; }
    float LineHeight() const { return _lineHeight; }  // of the text's lines, at least
    int ShowCount() const { return _shows; }

protected:
    void Start() override;
    void Update() override;
    bool WantsFrames() const override { return false; }  // follows clicks

private:
    Task FadeIn();
    QColor _originalColor;
    float _defaultWidth = 0;
    float _lineHeight = 0;
    Anchor _side = Anchor::Top;
    QPointF _pivotWorld;
    int _shows = 0;
    bool _ready = false;
};
