#pragma once
// The row a DropdownApply makes for each text when it is a list of tick boxes: the tick box
// and the text beside it (the dropdown finds both), shown as written.
#include <QString>
#include <QWidget>

QWidget* MakeDropdownTickRow(QWidget* parent, const QString& toggleName, const QString& textName);
