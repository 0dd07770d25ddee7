#pragma once
// A large achievement tile (the individual-session statistics): the achievement's icon, name
// and description on a darker background, or the tile's empty state on a lighter one.
#include "records/Achievement.h"
#include "ui/achievements/AchievementIcon.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class Image;
class Label;

class AchievementBox : public QWidget {
    Q_OBJECT
public:
    explicit AchievementBox(QWidget* parent = nullptr, const AchievementIcon& icons = AchievementIcon::Packaged());

    void Show(const Achievement& data);
    void Hide() { SetActive(false); }
    // Texts and icon shown exactly when active; the background's colour follows.
    void SetActive(bool value);

    QColor _activeColor;
    QColor _disableColor;
    QPointer<Label> _title, _description;
    QPointer<Image> _icon, _background;
    QPointer<QWidget> _iconContainer;
    QString ShownImage() const { return _image; }

private:
    const AchievementIcon& _achievementIcons;
    QString _image;
};
