#pragma once
// The member popups over a demo service that keeps an organisation: trainers and groups can be
// changed, and the members it lists are the book's.
#include "tests/admin/popups/MemberPopupsFixture.h"
#include "tools/fakeservice/DemoOrganization.h"

class AccountPopupsFixture : public MemberPopupsFixture {
protected:
    void SetUp() override
    {
        book = std::make_shared<DemoMemberBook>(org);
        MemberPopupsFixture::SetUp();
    }
    DemoOrganization::Json Row(const std::vector<DemoOrganization::Json>& list, const std::string& id) const
    {
        std::lock_guard<std::mutex> guard(*org->lock);
        for (const auto& row : list)
            if (row.value("Instance", "") == id) return row;
        return {};
    }
    nlohmann::json LastBody(const std::string& servicePath) const
    {
        const auto sent = Sent(servicePath);
        return sent.empty() ? nlohmann::json() : nlohmann::json::parse(sent.back().body, nullptr, false);
    }
    std::shared_ptr<DemoOrganization> org = std::make_shared<DemoOrganization>();
};
