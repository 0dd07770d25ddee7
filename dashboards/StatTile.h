#pragma once
// One figure of a dashboard: a caption, a large value and a short note.
#include "engine/widgets/Label.h"
#include "ui/builder/Surface.h"

#include <QPointer>

class StatTile : public Surface {
public:
    StatTile(const QString& caption, QWidget* parent = nullptr);
    void SetValue(const QString& value, const QString& note = {});
    QString Value() const;

private:
    QPointer<Label> _value, _note;
};
