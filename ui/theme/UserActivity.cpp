/*
 * Holds one shared table that maps a bucket number to its label, icon path and colour. Default
 * builds it on first use, resolving the icon paths and colours once, and At looks an entry up by
 * its position, so the order of the entries is the bucket numbering.
 */
#include "ui/theme/UserActivity.h"

#include "ui/theme/ChartStyles.h"
#include "ui/theme/UiIcons.h"

#include "engine/widgets/Palette.h"

const UserActivity& UserActivity::Default()
{
    // The same colours as the organisation home's activity ring, so a bucket reads alike there.
    static const UserActivity activity{{{
        {QStringLiteral("Pending"), UiIcons::Path(QStringLiteral("pause")), Palette::Disabled()},
        {QStringLiteral("Active"), UiIcons::Path(QStringLiteral("success")),
         ChartStyles::Activity(ChartStyles::ActivitySlice::Active)},
        {QStringLiteral("Recently Active"), UiIcons::Path(QStringLiteral("goal-progress")),
         ChartStyles::Activity(ChartStyles::ActivitySlice::RecentlyActive)},
        {QStringLiteral("Recently Inactive"), UiIcons::Path(QStringLiteral("warning")),
         ChartStyles::Activity(ChartStyles::ActivitySlice::RecentlyInactive)},
        {QStringLiteral("Inactive"), UiIcons::Path(QStringLiteral("error")),
         ChartStyles::Activity(ChartStyles::ActivitySlice::Inactive)},
    }}};
    return activity;
}

const UserActivityData& UserActivity::At(int bucket) const
{
    // Bucket 4 gives Inactive, while -1 and 5 both fall back to entry 0. The range is checked
    // before the cast, as a negative number would turn into a huge index.
    return Data[bucket >= 0 && bucket < int(Data.size()) ? std::size_t(bucket) : 0];
}
