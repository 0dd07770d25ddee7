#pragma once
// One entry of the coach's milestone panel: one user's own milestone (a mark in the type's
// colour and angle), or a recent milestone of the network (the count in the type's colour; a
// lone user named in bold; only an entry of several users can be ticked as the filter).
#include "admin/coach/TablePopulateItemCoachUsers.h"
#include "engine/core/Behaviour.h"
#include "records/CoachRecords.h"

#include <QColor>
#include <QPointer>

#include <functional>
#include <optional>

class Image;
class Label;
class Toggle;

class CoachMilestoneItem : public Behaviour {
    Q_OBJECT
public:
    QPointer<Label> _label, _date;
    QPointer<QWidget> _singleUserView;
    QPointer<Image> _singleUserTypeImage;
    QPointer<QWidget> _multiUserView;
    QPointer<Label> _multiUserCount;
    QPointer<Image> _multiUserBorder;
    QColor _multiUserNeutralColor;
    QPointer<::Toggle> Toggle;
    std::optional<CoachMilestone> MilestoneData;

    CoachMilestoneItem();
    void InitSingleUser(const QString& userName, const CoachUserMilestone& milestone);
    void InitMultiUser(CoachMilestone milestone, RowRenderStyle rowRenderStyle, std::function<void()> callback);
};
