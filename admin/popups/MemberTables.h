#pragma once
// Which member tables a popup's change makes fetch their current page again. The page that
// owns the tables hands the popups the way to do it.
#include <functional>

enum class MemberTable { Users = 1, Groups = 2, Admins = 4 };

struct MemberTablesRefetch {
    static constexpr int All = 1 | 2 | 4;
    std::function<void(int tables)> fetch;  // MemberTable bits
    void operator()(int tables) const
    {
        if (fetch) fetch(tables);
    }
};
