#pragma once
// The member lists' pager on the administration pages' light panels: the toolkit's default
// colours are made for a dark background.
#include "ui/paging/ListPageSelector.h"
#include "ui/theme/TablePalette.h"

inline void StyleAdminPager(ListPageSelector& pager)
{
    pager.SelectedColor = TablePalette::TabSelected();
    pager.UnselectedColor = TablePalette::TabDeselected();
    pager.TextColorSelected = TablePalette::TabTextSelected();
    pager.TextColorUnselected = TablePalette::TabTextDeselected();
    pager.ChevronColorSelected = TablePalette::PageChevron();
    pager.ChevronColorUnselected = TablePalette::PageChevronOff();
}
