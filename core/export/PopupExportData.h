#pragma once
// The export popup: the chosen members, trainers or groups on the left; sessions,
// questionnaires or both, the period and the questionnaires on the right. Its submit asks the
// service for the spreadsheet, saves it in the Downloads folder and opens it.
#include "engine/widgets/Label.h"
#include "engine/widgets/ListContainer.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "records/StatsRecords.h"
#include "core/export/PopupExportDataView.h"
#include "ui/popups/PopupManager.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The period of the export: from and to, as the period picker sets them.
struct ExportPeriod {
    QDateTime calendarFrom;
    QDateTime calendarTo;
};

class PopupExportData : public PopupManager {
public:
    explicit PopupExportData(PopupExportDataView built) : PopupManager(built.frame), view(std::move(built)) {}
    const PopupExportDataView view;  // tests reach the widgets as popup->view.ToggleBoth

    ExportPeriod TimeDropdown;

    QStringList itemsInstances;
    bool areAllSelected = false;
    QString allSelectedFilter;
    QString tableType;
    QString sortBy;
    bool areEADsFetched = false;
    std::vector<EADListResponseData> EADs;
    bool isQuestionnaireSectionOpen = false;

    // The clock of the file name (tests set it).
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

    using PopupManager::ShowPopup;
    void ShowPopup(const QString& title, const QString& tableType, const QStringList& itemNames,
                   const QStringList& itemsInstances, const QString& sortBy, bool areAllSelected,
                   const QString& allSelectedFilter);
    void ShowQuestionnaireSection(bool ignored = false);
    void PopulateLeftSide(const QStringList& items);

    // "VXO-Export-" + local date and time as MM_dd_yyyy_HH_mm_ss + ".xlsx".
    static QString FileNameFor(const QDateTime& localTime);
    // Standard Base64 only: any other character, or a damaged end, gives nothing.
    static std::optional<QByteArray> DecodeStrictBase64(const QString& text);
    static inline const QString SavedText =
        QStringLiteral("The exported document has been saved to your Downloads folder.");

protected:
    void Start() override;
    void Submit() override;

private:
    void FillQuestionnaireList();
    Task Export(class DataEditManager* hub, QStringList questionnaires, bool withQuestionnaires, bool withSessions);
    void OnExportReply(const struct GenericResponse& reply);
    std::unique_ptr<ListContainer> _names;
    std::unique_ptr<ListContainer> _questionnaires;
};
