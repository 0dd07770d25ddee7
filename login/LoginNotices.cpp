/*
 * Fills the given slot with a box holding two hidden notice cards, then wires each card to a
 * component on that box: the maintenance card with its text label, and the offline card.
 */
#include "login/LoginNotices.h"

#include "engine/core/EngineObject.h"
#include "login/InternetConnectionCheck.h"
#include "login/MaintenanceInfo.h"
#include "ui/builder/Builder.h"

#include <QLayout>

void LoginNotices::Build(QWidget* slot)
{
    using namespace Builder;
    QPointer<Surface> maintenance, offline;
    QPointer<Label> maintenanceText;
    auto* box = new QWidget(slot);
    Column{
        Card(SurfaceStyles::Notice(), {Text({}, TextStyles::Body().WithWrap()).Bind(maintenanceText)})
            .Margins(Insets::Band)
            .Bind(maintenance),
        Card(SurfaceStyles::Alert(), {Text(QString::fromUtf8(OfflineText), TextStyles::Body().WithWrap())})
            .Margins(Insets::Band)
            .Bind(offline),
    }
        .Spacing(Space::S)
        .Fill(box);
    if (slot->layout()) slot->layout()->addWidget(box);
    maintenance->hide();
    offline->hide();

    auto* info = Engine::AddComponent<MaintenanceInfo>(box);
    // MaintenanceInfo tests Wrapper and Text for null before using them, so without these two
    // lines the text would be fetched and nothing shown.
    info->Wrapper = maintenance;
    info->Text = maintenanceText;
    auto* ping = Engine::AddComponent<InternetConnectionCheck>(box);
    ping->_popup = offline;
}
