#pragma once
// An option of the category dropdown: the caller's own index, the name shown and the category
// (section) it belongs to.
#include <QString>

struct DropdownSelectItem {
    int ListIndex = 0;
    QString Name;
    QString Category;
};
