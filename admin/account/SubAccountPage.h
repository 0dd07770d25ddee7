#pragma once
// The family page of the trainee dashboard: one row per member who joined, then per open
// invitation, then per free place, numbered User 1 to User N, built from the cached profile
// when the page first shows. The rows then live on their own.
#include "admin/account/SubAccountPageView.h"
#include "engine/core/Behaviour.h"

#include <vector>

class SubAccountPage : public Behaviour {
public:
    explicit SubAccountPage(SubAccountPageView built);
    SubAccountPageView view;

    void Build();
    const std::vector<QPointer<SubAccount>>& Rows() const { return _rows; }

protected:
    void OnEnable() override;

private:
    bool _built = false;
    std::vector<QPointer<SubAccount>> _rows;
};
