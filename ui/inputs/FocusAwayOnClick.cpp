/*
 * Drops both the toolkit's selection and Qt's keyboard focus on a click.
 */
#include "ui/inputs/FocusAwayOnClick.h"

#include "ui/navigation/TabNavigation.h"

void FocusAwayOnClick::OnPointerClick(const PointerEventData&) { TabNavigation::RemoveFocus(); }
