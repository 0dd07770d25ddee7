/*
 * Builds the tip's text once at Start and writes it to the label that hosts the component; on
 * another kind of host it does nothing.
 */
#include "core/tips/DisplayTipOfTheDay.h"

#include "core/data/DataManager.h"
#include "engine/widgets/Label.h"

QString DisplayTipOfTheDay::Text(const std::optional<ExerciseTip>& tip)
{
    const QString text = tip && tip->Description ? tip->Description->GetCurrentLangText() : QString();
    // A tip of blanks alone gives an empty text, so the heading never stands without a tip under
    // it.
    if (text.trimmed().isEmpty()) return {};
    return QStringLiteral("<b>Tip of the Day</b>\n\n") + text;
}

void DisplayTipOfTheDay::Start()
{
    auto* label = qobject_cast<Label*>(Host());
    if (!label) return;
    DataManager* data = DataManager::Instance();
    // Without a data store or a tip this sets an empty text, replacing whatever the label held.
    label->SetText(Text(data ? data->ExerciseTip : std::nullopt));
}
