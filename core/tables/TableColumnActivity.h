#pragma once
// The activity column: the member's bucket (Pending, Active, Recently Active, Recently
// Inactive, Inactive) from the last session's date against today, as the bucket's icon and
// label, with the date itself in a tooltip.
#include "core/tables/TableColumn.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "records/OrgRecords.h"
#include "ui/theme/UserActivity.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>

#include <functional>
#include <vector>

struct ActivityRow {
    QPointer<::Image> Image;
    QPointer<Label> Text;
    QPointer<TooltipHoverItem> Tooltip;  // on the text
    QString shownIcon;                   // the icon loaded, so a redraw reads no file
};

class TableColumnActivity : public TableColumn {
    Q_OBJECT
public:
    std::vector<ActivityRow> _activityRows;
    UserActivity _userActivity = UserActivity::Default();
    // "Now" of the buckets; the device clock unless the screen hands in the store's.
    std::function<QDateTime()> Now;

    // The bucket of a last-session text against the local midnight of `today`: 1 within 7
    // days, 2 within 14, 3 within 30, else 4; 0 when the text is no date. `parsed` gets the
    // date read.
    static int Bucket(const QString& lastSessionDate, const QDate& today, QDateTime* parsed = nullptr);

    // Takes the icon and text of the next slot; the text gets its tooltip trigger.
    void AddSlot(::Image* image, Label* text);
    void SetProperty(int index, const OrgUser& data, bool isActive);
    void Clear(int index) override;
    int SlotCount() const override { return int(_activityRows.size()); }
};
