#pragma once
// The export popup as screens place it: a card over a scrim with the chosen names on the left
// and the export's choices on the right. The widgets its controller (PopupExportData) needs;
// Create builds them with the Popup item and makes the controller, hidden, in `overlay`, the
// popup layer of the screen.
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/popups/PopupFrameView.h"

#include <QPointer>

class PopupExportData;
class QWidget;

struct PopupExportDataView {
    PopupFrameView frame;
    QPointer<QWidget> ContentLeftSection;  // the name rows, made by the popup
    QPointer<Label> leftSectionTitle;
    QPointer<Toggle> ToggleSessionOnly;
    QPointer<Toggle> ToggleQuestionnaireOnly;
    QPointer<Toggle> ToggleBoth;
    QPointer<QWidget> QuestionnairesPanelAnim;  // shown while the section is open
    QPointer<QWidget> QuestionnaireList;        // rows of check boxes, made by the popup
    QPointer<QWidget> LoaderQuestionnaire;
    QPointer<QWidget> LoaderSubmit;

    static PopupExportData* Create(QWidget* overlay);
};
