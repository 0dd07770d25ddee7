#include "core/tables/TableColumnActivity.h"

#include "core/Extensions.h"
#include "engine/core/EngineObject.h"

int TableColumnActivity::Bucket(const QString& lastSessionDate, const QDate& today, QDateTime* parsed)
{
    QDateTime date;
    if (!Extensions::TryToDateTime(lastSessionDate, date)) return 0;
    if (parsed) *parsed = date;
    // At or after a day's local midnight is on that day or later: compared by local dates,
    // no midnight goes through the time zone (a lookup per row and bound otherwise).
    const QDate day = date.date();
    if (day >= today.addDays(-7)) return 1;
    if (day >= today.addDays(-14)) return 2;
    if (day >= today.addDays(-30)) return 3;
    return 4;
}

void TableColumnActivity::AddSlot(::Image* image, Label* text)
{
    text->SetTruncate(true);
    auto* tooltip = Engine::AddComponent<TooltipHoverItem>(text);
    _activityRows.push_back({image, text, tooltip, QString()});
}

void TableColumnActivity::SetProperty(int index, const OrgUser& data, bool isActive)
{
    if (!HasSlot(index)) return;
    ActivityRow& row = _activityRows[std::size_t(index)];
    if (!isActive) {
        Clear(index);
        if (row.Text) row.Text->SetColor(_inactiveColor);
        return;
    }
    const QDate today = (Now ? Now() : QDateTime::currentDateTime()).date();
    QDateTime date;
    const int bucket = Bucket(data.LastSessionDate, today, &date);
    if (row.Tooltip)
        row.Tooltip->Text = bucket == 0 ? QString() : Extensions::ToDateStringPretty(date, QStringLiteral("MMM dd, yyyy"));
    const UserActivityData& entry = _userActivity.At(bucket);
    if (row.Text) {
        row.Text->SetText(entry.Text);
        row.Text->SetColor(data.IsInvite ? _inactiveColor : _activeColor);
    }
    if (row.Image) {
        row.Image->SetColor(entry.Color);
        // Loaded once per icon change; a file that will not load is not read again each redraw.
        if (row.shownIcon != entry.Image) {
            row.Image->SetSvg(entry.Image);
            row.shownIcon = entry.Image;
        }
        row.Image->setVisible(true);
    }
}

void TableColumnActivity::Clear(int index)
{
    if (!HasSlot(index)) return;
    const ActivityRow& row = _activityRows[std::size_t(index)];
    if (row.Tooltip) row.Tooltip->Text.clear();
    if (row.Text) row.Text->SetText({});
    if (row.Image) row.Image->setVisible(false);
}
