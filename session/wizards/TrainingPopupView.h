#pragma once
// The card every session wizard shows over the training scene: the step title, the step's
// description and scrolled content, the row of step circles, and the back arrow, skip, the
// small next arrow and the wide next button. Built closed (hidden) into the wizards' panel.
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/builder/Surface.h"
#include "ui/hover/HoverStyling.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class PopupConfirm;
class PopupScrollScaler;
class StepCircle;
class TabNavigation;

struct TrainingPopupView {
    QPointer<QWidget> root;  // fills the panel; the wizard's controller sits on it
    QPointer<::Surface> card;
    QPointer<QWidget> _canvasGroupTitle, _canvasGroupContent;
    QPointer<Label> _headerText, _descriptionUI;
    QPointer<ScrollView> _mainContentScrollView;
    QPointer<QWidget> _eadQuestionContainer;
    QPointer<QWidget> _stepCircleContainer;
    QPointer<Button> _previousPageArrowBtn, _nextPageButton, _nextPageArrowBtn, _skipButton;
    QPointer<Button> _closeButton;  // the corner way out, from any step
    // Empty and hidden: a wizard of its own puts a row under the content (the footer) and
    // buttons before the next arrow there.
    QPointer<QWidget> _footer, _extraButtons;
    QPointer<HoverStyling> _nextPageButtonStyling;
    QPointer<PopupScrollScaler> _popupScrollScaler;
    QPointer<TabNavigation> _tabNavigation;
    // Makes one step circle in the container.
    std::function<StepCircle*(QWidget* container)> circleTemplate;

    // The card, hidden, in `panel`; `name` names its root.
    static TrainingPopupView Build(QWidget* panel, const QString& name);
};
