#pragma once
// The organisation home's recent milestones: one row per milestone with its count and
// sentence; a row's arrow unfolds the trainees concerned below it (a second click folds it),
// each with a button that opens that trainee's dashboard in the trainee's name. Rows and
// sub-rows are made on first need and reused in order.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/builder/BuilderItem.h"
#include "ui/builder/List.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <functional>
#include <vector>

struct UserMilestoneWidgetRow {
    QPointer<Button> ArrowBtn;
    QPointer<Label> Arrow, Count, Text;
    bool turned = false;  // the arrow points up while its row is open
    void SwitchArrowRotation();
};

struct UserMilestoneWidgetSubRow {
    QPointer<Label> Username, Date;
    QPointer<Button> DashboardButton;
    QPointer<QWidget> DashboardLoader;
};

struct OrgHomeMilestonesView {
    QPointer<QWidget> EmptyPlaceholder;
    QPointer<QWidget> SubRowList;  // placed among the rows, below the open one
    ListRows<UserMilestoneWidgetRow> rows;
    ListRows<UserMilestoneWidgetSubRow> subRows;
};

class OrgHomeMilestones : public Behaviour {
    Q_OBJECT
public:
    struct SubRow {
        QString Username;
        QString UserInstance;
        QDateTime Date;  // the minimum date when the service's text did not parse
        bool IsShowDashboardButton = true;
        SubRow(QString username, QString userInstance, const QString& date, bool isShowDashboardButton);
    };
    struct Row {
        int Count = 0;
        QString Text;
        std::vector<SubRow> SubRows;
        Row(QString text, std::vector<SubRow> subRows);
    };

    explicit OrgHomeMilestones(OrgHomeMilestonesView built);
    OrgHomeMilestonesView view;  // its row lists fill; the widgets stay

    // Opens a trainee's dashboard; `failed` gives the button back (scene load or impersonation failed).
    std::function<void(const QString& userInstance, std::function<void()> failed)> OpenDashboard;
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

    void InitList(const std::vector<Row>& rows);
    // Unfolds row idx (folds it when it is the open one).
    void ShowSubRow(int idx, const std::vector<SubRow>& subRows);
    int OpenRow = -1;  // the unfolded row, -1 for none

    static Builder::Item List(OrgHomeMilestonesView& view);

private:
    void OpenTraineeDashboard(QPointer<Button> button, QPointer<QWidget> loader, const QString& userInstance);
};
