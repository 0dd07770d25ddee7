#pragma once
// A member table on the demo organisation of the fake service, over real HTTP: a users
// table that draws its page into slot texts, with a pager, a loading icon, the select-all
// marks and a search field.
#include "core/tables/Table.h"
#include "core/tables/TablePath.h"
#include "engine/core/EngineObject.h"
#include "engine/widgets/InputField.h"
#include "tests/core/data/DataFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tools/fakeservice/DemoOrganization.h"
#include "ui/paging/ListPageSelector.h"

#include <memory>

class MemberTable : public Table {
public:
    using Table::FetchItems;
    void FetchItems(int page, int oldPage, bool isForceFetch) override
    {
        FetchList(ListKind::Users, TableCodes::Action::Users, page, oldPage, isForceFetch);
    }
    QString GetFiltersAPIParameters() const override
    {
        return TablePath::Fragment(Filters, TableCodes::UserFilters) +
               TablePath::Search(TableCodes::Query::Name, searchString) + TablePath::ShowPending(Filters);
    }
    // "rowId:ID" per slot, "" for a cleared one; the checkbox of each slot.
    QStringList slotTexts = QStringList(10);
    std::vector<bool> ticks = std::vector<bool>(10);
    int filled = 0;  // FillFilters runs

protected:
    void FillFilters() override { ++filled; }
    void RenderRow(int index, int rowId, const ItemPtr& item) override
    {
        if (index >= slotTexts.size()) return;
        slotTexts[index] = item ? QString::number(rowId) + ":" + item->ID : QString();
        if (!item) ticks[std::size_t(index)] = false;
    }
    void SetRowToggleOn(int index, bool isOn) override
    {
        if (index < int(ticks.size())) ticks[std::size_t(index)] = isOn;
    }
};

class TableFixture : public DataFixture {
protected:
    // The demo organisation with `extra` generated trainees (5 members and an invitation
    // besides), `rows` a page.
    void Open(int extra, int rows = 10, const TableFilters& filters = {})
    {
        organisation = std::make_shared<DemoOrganization>(extra, "2025-03-10");
        DemoOrganization::Install(service, organisation);
        StartDataManager();
        data->AccessToken = "token-1";
        host = new QWidget(CurrentScene().View());
        auto* bar = new QWidget(host);
        pager = Engine::AddComponent<ListPageSelector>(bar);
        pager->BuildDefault(host);
        loading = new QWidget(host);
        marks = new QWidget(host);
        full = new QWidget(marks);
        full->setObjectName("Full");
        mixed = new QWidget(marks);
        mixed->setObjectName("Mixed");
        search = new InputField(host);
        table = Engine::AddComponent<MemberTable>(host);
        table->ItemsPerPage = rows;
        table->Pagination = pager;
        table->LoadingIcon = loading;
        table->SelectAllToggle = marks;
        table->SearchField = search;
        table->Filters = filters;
        table->OnItemSelectedChange.AddListener([this](const Table::ItemPtr& item) { events << (item ? item->ID : "-"); });
        host->show();
        Step();
        table->Init();
        ASSERT_TRUE(Settled());
    }
    // Pumps until no fetch runs.
    bool Settled() { return Pump([&] { return !table->isFetchingItems; }); }
    std::vector<RecordedRequest> Lists() const { return service.Log().ForPath(ApiPath("admin/GetUsers")); }
    RecordedRequest LastList() const { return Lists().back(); }
    bool MarkShown(QWidget* mark) const { return !mark->isHidden(); }

    std::shared_ptr<DemoOrganization> organisation;
    QWidget* host = nullptr;
    ListPageSelector* pager = nullptr;
    QWidget* loading = nullptr;
    QWidget* marks = nullptr;
    QWidget* full = nullptr;
    QWidget* mixed = nullptr;
    InputField* search = nullptr;
    MemberTable* table = nullptr;
    QStringList events;
};
