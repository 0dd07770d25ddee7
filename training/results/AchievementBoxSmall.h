#pragma once
// A small achievement badge of the results screen: the icon named by the record (the first
// icon when the name is unknown), the name, the description and an "almost there" mark.
#include "records/Achievement.h"
#include "ui/builder/Surface.h"

#include <QPointer>
#include <QStringList>

class Image;
class Label;

class AchievementBoxSmall : public Surface {
public:
    explicit AchievementBoxSmall(QWidget* parent = nullptr);
    void Show(const Achievement& achievement);
    void Hide();

    // Icon names the badge knows, first one the fallback.
    static const QStringList& IconNames();
    QString ShownIcon() const { return _icon; }

private:
    QPointer<Image> _image;
    QPointer<Label> _name, _description, _near;
    QString _icon;
};
