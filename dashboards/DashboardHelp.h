#pragma once
// The help page both dashboards share: the support address and the user guide, each with its
// button, above the help tiles' slot.
#include "dashboards/HelpSquares.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "records/UserInfo.h"
#include "ui/builder/BuilderItem.h"

#include <QPointer>

#include <vector>

namespace DashboardHelp {
struct Links {
    QPointer<Label> supportLabel, userGuideLabel;
    QPointer<Button> supportButton, userGuideButton;
};
// The page, hidden, with the links card, the page's own items and the tiles' slot.
Builder::Item Page(Links& links, QPointer<HelpSquares>& squares, QPointer<QWidget>& page, std::vector<Builder::Item> extra = {});
// The support address and guide from the profile; the buttons lose earlier actions and open
// them with the desktop (mail client, browser).
void ShowLinks(const Links& links, const UserInfo& profile);
}
