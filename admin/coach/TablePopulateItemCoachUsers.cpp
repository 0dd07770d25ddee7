/*
 * Shows one referred user in a table row. PopulateUI() gives the row its user and connects its
 * check to the table. RenderView() then fills the status column, whose content depends on whether
 * a milestone filter is on, and RenderStyle() colours the row to match the selection. The last two
 * can run again without repopulating the row.
 */
#include "admin/coach/TablePopulateItemCoachUsers.h"

#include "admin/coach/CoachUserPages.h"
#include "admin/coach/TableCoachUsers.h"
#include "core/tables/MilestoneText.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Toggle.h"
#include "ui/theme/CoachPalette.h"
#include "ui/theme/UserActivity.h"

TablePopulateItemCoachUsers::TablePopulateItemCoachUsers()
    : _textBlurredColor(CoachPalette::TextBlurred()), _textNeutralColor(CoachPalette::TextNeutral()),
      _separatorNeutralColor(CoachPalette::SeparatorNeutral()), _separatorHighlightedColor(CoachPalette::SeparatorHighlighted())
{}

void TablePopulateItemCoachUsers::PopulateUI(std::shared_ptr<TableItem> data, int displayID)
{
    TablePopulateItem::PopulateUI(data, displayID);
    // An item of another type leaves Data null; RenderView() then does nothing, and the table does
    // not count the row as selectable.
    Data = std::dynamic_pointer_cast<TableItemCoachUser>(tableData);
    _tableCoachUsers = qobject_cast<TableCoachUsers*>(table.data());
    if (ID) ID->SetText(QString::number(displayID) + QLatin1Char('.'));
    if (_userName && Data) {
        _userName->SetText(RichText::Literal(Data->UserData.FirstName + QLatin1Char(' ') + Data->UserData.LastName));
        // The full name shows as a tooltip only while it is cut short.
        _userName->setAttribute(Qt::WA_TransparentForMouseEvents, !_userName->IsTruncated());
        _userName->setToolTip(_userName->IsTruncated() ? Data->UserData.FirstName + QLatin1Char(' ') + Data->UserData.LastName
                                                       : QString());
    }
    if (Toggle) {
        // A row can be populated repeatedly. Without removing the old listener, the second time
        // would report each toggle twice.
        Toggle->onValueChanged.RemoveAllListeners();
        Toggle->onValueChanged.AddListener(this, [this](bool on) {
            if (_tableCoachUsers) _tableCoachUsers->OnRowToggled(this, on);
        });
    }
}

// With a filter, the status is the date the user reached that milestone, with the icon on the left
// and no check. Without one, it is the activity text, with the icon on the right. The icon shows
// activity in both cases: a last session 10 days ago uses bucket 2.
void TablePopulateItemCoachUsers::RenderView(const CoachMilestone* milestoneData)
{
    if (!Data) return;
    const CoachUser& user = Data->UserData;
    const UserActivityData& bucket = UserActivity::Default().At(CoachUserPages::ActivityBucket(user.LastSessionDate, CoachUserPages::Today()));
    Image* icon = milestoneData ? _statusIconLeft.data() : _statusIconRight.data();
    if (_statusIconLeft) _statusIconLeft->setVisible(milestoneData);
    if (_statusIconRight) _statusIconRight->setVisible(!milestoneData);
    if (_toggleImage) _toggleImage->setVisible(!milestoneData);
    if (_statusText) {
        if (milestoneData) {
            const CoachUserMilestone* own = CoachUserPages::FirstMatching(user, *milestoneData);
            // Stays empty if the user lacks the milestone or its date cannot be read.
            _statusText->SetText(own ? CoachUserPages::RelativeDate(own->Date) : QString());
        } else {
            _statusText->SetText(bucket.Text);
        }
    }
    if (icon) {
        icon->SetSvg(bucket.Image);
        icon->SetColor(bucket.Color);
    }
}

void TablePopulateItemCoachUsers::RenderStyle(RowRenderStyle renderStyle)
{
    _style = renderStyle;
    // Focused and neutral rows share a text colour; the separator alone sets the focused row
    // apart.
    const QColor text = renderStyle == RowRenderStyle::Blurred ? _textBlurredColor : _textNeutralColor;
    if (_userName) _userName->SetColor(text);
    if (_statusText) _statusText->SetColor(text);
    if (_separator)
        _separator->SetColor(renderStyle == RowRenderStyle::Focused ? _separatorHighlightedColor : _separatorNeutralColor);
}
