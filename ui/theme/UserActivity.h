#pragma once
// The five member activity buckets as the tables draw them: label, icon and colour, in
// bucket order (Pending, Active, Recently Active, Recently Inactive, Inactive).
#include <QColor>
#include <QString>

#include <array>

struct UserActivityData {
    QString Text;
    QString Image;  // icon path
    QColor Color;
};

struct UserActivity {
    std::array<UserActivityData, 5> Data;

    static const UserActivity& Default();
    // The entry of a bucket number; out of range gives Pending.
    const UserActivityData& At(int bucket) const;
};
