#pragma once
// One choice of the weekly goal card (Determined, Steady, Casual): a button with its title,
// subtitle, description and tick box, drawn in the chosen or the plain colours.
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/theme/HomeWidgetPalette.h"

#include <QPointer>
#include <QWidget>

class WeeklyGoalOption : public QWidget {
    Q_OBJECT
public:
    WeeklyGoalOption(const QString& title, const QString& subtitle, const QString& description, QWidget* parent = nullptr);

    QPointer<::Button> Button;
    QPointer<Label> _title, _subtitle, _description;
    QPointer<Image> _toggle;
    QColor _buttonDefaultColorNormal = HomeWidgetPalette::GoalButtonNormal();
    QColor _buttonDefaultColorHighlighted = HomeWidgetPalette::GoalButtonHighlighted();
    QColor _buttonDefaultColorPressed = HomeWidgetPalette::GoalButtonPressed();
    QColor _titleDefaultColor = HomeWidgetPalette::GoalTitle();
    QColor _descriptionDefaultColor = HomeWidgetPalette::GoalDescription();
    QColor _buttonColorActive = HomeWidgetPalette::GoalButtonActive();
    QColor _contentColorActive = HomeWidgetPalette::GoalContentActive();
    QString _toggleSpriteActive, _toggleSpriteInactive;

    void SetActive(bool value);
    bool IsActive() const { return _active; }

private:
    bool _active = false;
};
