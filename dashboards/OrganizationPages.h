#pragma once
// The pages that the organisation dashboard hosts but does not build: programs, statistics
// and administration are feature folders of their own, and a feature never includes a
// sibling. app/ composes them by installing the builders (each installer wraps what
// OrganizationPagesPort::Current() holds and answers for its own page only); a page without a
// builder has no tab. The same port carries what the home asks of those pages: opening a
// member table with filters, the tables' first fetch, the own-training page, the create-user
// and join-request popups and the program designer's selection page. Until a feature answers,
// each is logged.
#include "engine/core/Port.h"
#include "records/DashboardPages.h"
#include "records/OrgHomeRecords.h"

#include <QDebug>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

// Settings and Billing have no tab: the owner's header buttons open them.
enum class OrganizationPage { Programs, Statistics, Administration, Coach, MyTraining, Settings, Billing, Profile };

// Filter key to value keys, in the order given (the users table's filters).
using OrgTableFilters = std::vector<std::pair<QString, QStringList>>;

struct SelectOrgTableOptions {
    bool isClearOtherFilters = true;
    bool isClearSearch = true;
    bool isResetOtherTables = true;
};

class OrganizationPages {
public:
    virtual ~OrganizationPages() = default;
    // The page's widget under parent, or nullptr when no feature builds it.
    virtual QWidget* BuildPage(OrganizationPage, QWidget* /*parent*/) { return nullptr; }
    // Shows a member table with these filters (the caller switches to the page).
    virtual void SelectOrgTable(OrgDashboardOrgSectionPage section, const OrgTableFilters& filters, SelectOrgTableOptions)
    {
        qInfo().noquote() << "Organisation tables: table" << int(section) << "with" << filters.size() << "filters (no tables yet)";
    }
    // The tables' first fetch: users and groups, and trainers for owners.
    virtual void InitTables(bool isOwner) { qInfo() << "Organisation tables: first fetch (no tables yet), owner" << isOwner; }
    virtual void InitMyTraining() { qInfo("Own training: nothing to initialise yet"); }
    virtual void ShowCreateUserPopup() { qInfo("Create-user popup: not built yet"); }
    virtual void SetJoinRequests(const std::vector<B2B2CRequestUser>& users)
    {
        qInfo().noquote() << "Join requests:" << users.size() << "pending (no popup yet)";
    }
    virtual void ChangeProgramSelectionPage(int index) { qInfo() << "Program designer: selection page" << index << "(no designer)"; }
    // The home's control that opens the join requests, under parent; nullptr while no feature
    // builds it.
    virtual QWidget* BuildJoinRequestsButton(QWidget* /*parent*/) { return nullptr; }
};

using OrganizationPagesPort = Port<OrganizationPages>;

// A layer of answers in front of what was installed before it: every call it does not override
// goes on to `others` (a logging default when none was installed).
class ForwardingOrganizationPages : public OrganizationPages {
public:
    explicit ForwardingOrganizationPages(std::shared_ptr<OrganizationPages> others)
        : _others(others ? std::move(others) : std::make_shared<OrganizationPages>())
    {}
    QWidget* BuildPage(OrganizationPage page, QWidget* parent) override { return _others->BuildPage(page, parent); }
    void SelectOrgTable(OrgDashboardOrgSectionPage s, const OrgTableFilters& f, SelectOrgTableOptions o) override
    {
        _others->SelectOrgTable(s, f, o);
    }
    void InitTables(bool isOwner) override { _others->InitTables(isOwner); }
    void InitMyTraining() override { _others->InitMyTraining(); }
    void ShowCreateUserPopup() override { _others->ShowCreateUserPopup(); }
    void SetJoinRequests(const std::vector<B2B2CRequestUser>& users) override { _others->SetJoinRequests(users); }
    void ChangeProgramSelectionPage(int index) override { _others->ChangeProgramSelectionPage(index); }
    QWidget* BuildJoinRequestsButton(QWidget* parent) override { return _others->BuildJoinRequestsButton(parent); }

protected:
    std::shared_ptr<OrganizationPages> _others;
};

// Installs a builder for one page in front of the builders installed before it, which keep
// answering for their own pages and for everything else the port carries.
inline void InstallOrganizationPage(OrganizationPage page, std::function<QWidget*(QWidget* parent)> build)
{
    class OnePage : public ForwardingOrganizationPages {
    public:
        OnePage(OrganizationPage page, std::function<QWidget*(QWidget*)> build, std::shared_ptr<OrganizationPages> others)
            : ForwardingOrganizationPages(std::move(others)), _page(page), _build(std::move(build))
        {}
        QWidget* BuildPage(OrganizationPage page, QWidget* parent) override
        {
            if (page == _page) return _build(parent);
            return _others->BuildPage(page, parent);
        }

    private:
        OrganizationPage _page;
        std::function<QWidget*(QWidget*)> _build;
    };
    OrganizationPagesPort::Install(std::make_shared<OnePage>(page, std::move(build), OrganizationPagesPort::Current()));
}
