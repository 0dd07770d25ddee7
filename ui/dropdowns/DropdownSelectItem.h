#pragma once
// An option of the category dropdown and of the pick popup's category form: the caller's own
// index, the name shown and the category ("core", "baseline" or another text) it belongs to.
#include <QString>

struct DropdownSelectItem {
    int ListIndex = 0;
    QString Name;
    QString Category;
};
