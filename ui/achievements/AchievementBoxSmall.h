#pragma once
// A small achievement badge (the results screen). Earned: its icon and name on a gradient,
// the description while the pointer rests on it. Nearly earned: the near mark and the
// description on the gradient turned half a turn, deaf to the pointer.
#include "records/Achievement.h"
#include "ui/achievements/AchievementIcon.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class Image;
class Label;
class UIGradient;

class AchievementBoxSmall : public QWidget {
    Q_OBJECT
public:
    explicit AchievementBoxSmall(QWidget* parent = nullptr, const AchievementIcon& icons = AchievementIcon::Packaged());
    void Show(const Achievement& data);
    void Hide();

    // The pointer over the badge (its hover component calls these).
    void PointerEntered();
    void PointerLeft();

    QColor _backgroundColorDefault;
    QColor _backgroundColorHover;
    QPointer<Label> _label;
    QPointer<Image> _icon;
    QPointer<QWidget> _nearIcon;
    QPointer<UIGradient> _backgroundGradient;
    QString ShownImage() const { return _image; }
    bool IsNear() const { return _isNear; }

private:
    const AchievementIcon& _achievementIcons;
    QString _title, _description, _image;
    bool _isNear = false;
};
