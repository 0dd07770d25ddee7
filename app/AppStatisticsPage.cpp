#include "app/AppStatisticsPage.h"

#include "dashboards/OrganizationPages.h"
#include "stats/StatsPageView.h"

#include <QWidget>

#include <memory>

namespace {
class StatisticsPage : public OrganizationPages {
public:
    explicit StatisticsPage(std::shared_ptr<OrganizationPages> others) : _others(std::move(others)) {}

    QWidget* BuildPage(OrganizationPage page, QWidget* parent) override
    {
        if (page != OrganizationPage::Statistics) return _others ? _others->BuildPage(page, parent) : nullptr;
        auto* host = new QWidget(parent);
        StatsPageView::Create(host);
        return host;
    }

private:
    std::shared_ptr<OrganizationPages> _others;
};
}

void InstallStatisticsPage()
{
    OrganizationPagesPort::Install(std::make_shared<StatisticsPage>(OrganizationPagesPort::Current()));
}
