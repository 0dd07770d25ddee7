/*
 * Fills one milestone entry in either of two looks: InitSingleUser for one user's own milestone,
 * InitMultiUser for a milestone shared by the network. Each call shows its own view, hides the
 * other and replaces the toggle's listeners, so an entry can be filled again with different data.
 * MilestoneData is set only in the network look and is empty in the other.
 */
#include "admin/coach/CoachMilestoneItem.h"

#include "admin/coach/CoachUserPages.h"
#include "core/tables/MilestoneText.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Toggle.h"
#include "ui/theme/CoachPalette.h"

namespace {
constexpr int kBorderWidth = 2;

void SetToggleInteractive(Toggle* toggle, bool on)
{
    if (!toggle) return;
    toggle->SetInteractable(on);
    // A check that cannot be used is not offered.
    toggle->setVisible(on);
}

// A hidden entry shown again lays itself out anew (its texts changed size).
void Relayout(QWidget* entry, const Toggle* toggle)
{
    // An entry that is hidden must stay so, and the show() below would reveal it. One whose toggle
    // is ticked is left alone; a missing toggle counts as not ticked.
    if (!entry || (toggle && toggle->IsOn()) || entry->isHidden()) return;
    entry->hide();
    entry->show();
}
}

CoachMilestoneItem::CoachMilestoneItem() : _multiUserNeutralColor(CoachPalette::MultiUserBlurred()) {}

void CoachMilestoneItem::InitSingleUser(const QString& userName, const CoachUserMilestone& milestone)
{
    MilestoneData.reset();
    if (_singleUserView) _singleUserView->show();
    if (_multiUserView) _multiUserView->hide();
    // A callback left from an earlier InitMultiUser would otherwise still fire for this entry.
    if (Toggle) Toggle->onValueChanged.RemoveAllListeners();
    SetToggleInteractive(Toggle, false);
    if (Toggle) Toggle->SetIsOnWithoutNotify(false);
    if (_singleUserTypeImage) {
        // A type without a look leaves the image's colour and angle as they are.
        if (const auto look = CoachPalette::SingleUserType(milestone.Type)) {
            _singleUserTypeImage->SetColor(look->color);
            _singleUserTypeImage->SetRotation(look->angle);
        }
    }
    if (_label) _label->SetText(MilestoneText::FormatMilestoneText(milestone.Id, milestone.Value, userName));
    if (_date) _date->SetText(CoachUserPages::RelativeDate(milestone.Date));
}

void CoachMilestoneItem::InitMultiUser(CoachMilestone milestone, RowRenderStyle rowRenderStyle, std::function<void()> callback)
{
    // The milestone is taken by value so that a blank type can be replaced before it is stored and
    // its colour looked up.
    if (milestone.Type.trimmed().isEmpty()) milestone.Type = QStringLiteral("positive");
    MilestoneData = milestone;
    const CoachMilestone& m = *MilestoneData;
    if (_singleUserView) _singleUserView->hide();
    if (_multiUserView) _multiUserView->show();
    const QColor c = CoachPalette::MultiUserType(m.Type);
    if (_multiUserCount) {
        _multiUserCount->SetText(QString::number(m.Users.size()));
        _multiUserCount->SetColor(rowRenderStyle == RowRenderStyle::Blurred ? _multiUserNeutralColor : c);
    }
    // The width stays the same in each style and only the colour changes, to a clear one when the
    // row is not focused.
    if (_multiUserBorder) _multiUserBorder->SetBorder(rowRenderStyle == RowRenderStyle::Focused ? c : CoachPalette::Clear(), kBorderWidth);
    QString name;
    if (m.Users.size() == 1) {
        SetToggleInteractive(Toggle, false);
        const CoachMilestoneUser& u = m.Users.front();
        if (_date) _date->SetText(CoachUserPages::RelativeDate(u.Date));
        // Only the name goes through RichText::Literal; the tags are put around it afterwards so
        // that they keep working as tags.
        name = QStringLiteral("<b>") + RichText::Literal(u.FirstName + QLatin1Char(' ') + u.LastName) + QStringLiteral("</b>");
        // The colour's name is cut to its digits and put in capitals: red 255, green 128, blue 0
        // gives "#ff8000", then "<color=#FF8000>". A blurred row keeps the bold name without a
        // colour.
        if (rowRenderStyle != RowRenderStyle::Blurred)
            name = QStringLiteral("<color=#") + c.name(QColor::HexRgb).mid(1).toUpper() + QLatin1Char('>') + name +
                   QStringLiteral("</color>");
    } else {
        // Reached for no users as well as for several: the date and the name stay empty.
        SetToggleInteractive(Toggle, true);
        if (_date) _date->SetText(QString());
    }
    Relayout(qobject_cast<QWidget*>(Host()), Toggle);
    if (_label) _label->SetText(MilestoneText::FormatMilestoneText(m.Id, m.Value, name));
    if (Toggle) {
        Toggle->onValueChanged.RemoveAllListeners();
        Toggle->onValueChanged.AddListener(this, [callback = std::move(callback)](bool) {
            // Runs on ticking and unticking alike; calling an empty std::function would throw.
            if (callback) callback();
        });
    }
}
