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
            .Margins(14, 10, 14, 10)
            .Bind(maintenance),
        Card(SurfaceStyles::Alert(), {Text(QString::fromUtf8(OfflineText), TextStyles::Body().WithWrap())})
            .Margins(14, 10, 14, 10)
            .Bind(offline),
    }
        .Spacing(8)
        .Fill(box);
    if (slot->layout()) slot->layout()->addWidget(box);
    maintenance->hide();
    offline->hide();

    auto* info = Engine::AddComponent<MaintenanceInfo>(box);
    info->Wrapper = maintenance;
    info->Text = maintenanceText;
    auto* ping = Engine::AddComponent<InternetConnectionCheck>(box);
    ping->_popup = offline;
}
