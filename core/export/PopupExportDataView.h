#pragma once
// The export popup as screens place it: a card over a scrim with the chosen names on the left
// and the export's choices on the right.
class PopupExportData;
class QWidget;

namespace PopupExportDataView {
// Builds the popup (hidden) into `overlay`, the popup layer of the screen.
PopupExportData* Create(QWidget* overlay);
}
