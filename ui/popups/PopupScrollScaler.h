#pragma once
// Keeps a popup inside the screen and free of empty space by changing the height of its
// scroll areas once the layout has settled. The popup stays invisible (group alpha 0) until
// the first fit is done, so it never shows at a wrong size.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class ImageScrollFade;

struct PopupFrameView;

class PopupScrollScaler : public Behaviour {
public:
    // Puts a scaler on a built popup that fits its card to `scroll`, kept at least minScrollHeight.
    static PopupScrollScaler* FitCard(const PopupFrameView& frame, ScrollView* scroll, int minScrollHeight);

    struct ScrollElement {
        QPointer<ScrollView> ScrollRectLayoutElement;  // its minimum height is what changes
        QPointer<CanvasGroup> ScrollbarCanvasGroup;    // none without a vertical bar
        QPointer<QWidget> ScrollContent;
        float PrevHeight = 0;
        std::vector<QPointer<ImageScrollFade>> ScrollFades;
    };

    QPointer<QWidget> _popupTransform;
    std::vector<QPointer<ScrollView>> _scrollRects;
    bool _isFitContent = true;
    bool _isDistributeHeight = false;
    float _popupMinPadding = 50;
    float _animationDuration = 0.15f;
    float _minScrollHeight = 50;

    bool IsResizing() const { return _isResizing; }
    void RefreshPopupScrollSize(bool isPlayAnimation, float animationDuration, int framesToWait);
    CanvasGroup* Group() const { return _canvasGroup; }
    const std::vector<ScrollElement>& ScrollElements() const { return _scrollElements; }

    // The scroll areas' layout height and their content's, as the fitting measures them.
    static float LayoutHeight(const ScrollView* view);
    static void SetLayoutHeight(ScrollView* view, float height);
    static float ContentHeight(const QWidget* content, int width);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static Task Measure(QPointer<PopupScrollScaler> self, bool animate, int framesToWait);
    void MeasureNow(bool animate);
    Task HeightChange(float increment, bool animate);
    QWidget* Own() const;
    void RestoreBarsAndFades();
    void AbortHeightChange();

    QPointer<CanvasGroup> _canvasGroup;
    QPointer<QWidget> _rootTransform;
    std::vector<ScrollElement> _scrollElements;
    bool _isResizing = false;
    TaskHandle _heightChange;
};
