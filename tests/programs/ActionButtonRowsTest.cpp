/*
 * Checks the list model behind rows of action buttons: which rows it plans, how they are numbered
 * and what number the empty row gets. A single list from Phases goes through all changes in turn,
 * and Shown flattens each resulting plan into one line of text to compare.
 */
#include "programs/widgets/ActionButtonRows.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
ActionButtonRows Phases()
{
    ActionButtonRows list;
    // The three descriptions are empty, filled and a single blank; only the filled one is to be
    // shown.
    list.SetItems({{QStringLiteral("a"), QStringLiteral("Warm up"), QString()},
                   {QStringLiteral("b"), QStringLiteral("Speed"), QStringLiteral("Fast trials")},
                   {QStringLiteral("c"), QStringLiteral("Cool down"), QStringLiteral(" ")}});
    list.SetNumbering(QStringLiteral("Phase "), true, false);
    return list;
}

// Writes each row as number=instance@position, with "+d" if its description shows, then the empty
// row's number or "-". "Phase 2=b@1+d" is the second row, item b with a description.
QString Shown(const ActionButtonPlan& plan)
{
    QStringList out;
    for (const ActionButtonRow& row : plan.rows)
        out << row.number + QLatin1Char('=') + row.item.Instance + QLatin1Char('@') + QString::number(row.index) +
                   (row.showDescription ? QStringLiteral("+d") : QString());
    return out.join(QLatin1Char(',')) + QStringLiteral(" | ") + (plan.showEmptyRow ? plan.emptyRowNumber : QStringLiteral("-"));
}

TEST(ActionButtonRows, NumbersRowsAndTheEmptyRowAfterEveryChange)
{
    // The rows share this list, so their order matters: after RemoveItem(0) the later ones start
    // from b and c. Filters only return a plan. "W" finds "Warm up" and "Cool down" in either
    // case, and c, third in the list, is then reported at position 1 with the empty row as "Phase
    // 3".
    ActionButtonRows list = Phases();
    const struct {
        const char* label;
        std::function<ActionButtonPlan(ActionButtonRows&)> step;
        QString expected;
    } rows[] = {
        {"all", [](ActionButtonRows& l) { return l.All(); },
         QStringLiteral("Phase 1=a@0,Phase 2=b@1+d,Phase 3=c@2 | Phase 4")},
        {"filter reports shown positions", [](ActionButtonRows& l) { return l.Filter(QStringLiteral("W")); },
         QStringLiteral("Phase 1=a@0,Phase 2=c@1 | Phase 3")},
        {"filter by predicate", [](ActionButtonRows& l) {
             return l.FilterBy([](const ActionButtonItem& i) { return i.Instance == QLatin1String("c"); });
         },
         QStringLiteral("Phase 1=c@0 | Phase 2")},
        {"fewer items", [](ActionButtonRows& l) { l.RemoveItem(0); return l.All(); },
         QStringLiteral("Phase 1=b@0+d,Phase 2=c@1 | Phase 3")},
        {"removing past the end changes nothing", [](ActionButtonRows& l) { l.RemoveItem(7); return l.All(); },
         QStringLiteral("Phase 1=b@0+d,Phase 2=c@1 | Phase 3")},
        {"more items", [](ActionButtonRows& l) { l.AddItem({QStringLiteral("d"), QStringLiteral("Test"), {}}); return l.All(); },
         QStringLiteral("Phase 1=b@0+d,Phase 2=c@1,Phase 3=d@2 | Phase 4")},
        {"empty row hidden", [](ActionButtonRows& l) { l.SetNumbering({}, true, true); return l.All(); },
         QStringLiteral("1=b@0+d,2=c@1,3=d@2 | -")},
    };
    for (const auto& row : rows) EXPECT_EQ(Shown(row.step(list)), row.expected) << row.label;
    // Three items less the removed one, plus the added one; the removal at 7 did not count.
    EXPECT_EQ(list.Items().size(), 3u);  // filters left the items alone
}
}  // namespace
