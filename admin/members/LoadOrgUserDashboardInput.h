#pragma once
// The member search box of the members page: after a pause in typing it looks the typed name
// up (at least two letters), lists the registered members found under the field, and opens
// the chosen one's dashboard in the administrator's name (Return opens the first). Only the
// reply of the latest lookup acts, whatever order the replies arrive in; a dashboard that
// cannot open gives the box back and says so.
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/widgets/InputField.h"
#include "records/OrgRecords.h"
#include "ui/dropdowns/AutocompleteDropdown.h"

#include <QPointer>
#include <QString>

#include <vector>

class LoadOrgUserDashboardInput : public Behaviour {
    Q_OBJECT
public:
    static inline const QString DashboardFailedText = QStringLiteral("The dashboard could not be opened");

    QPointer<::AutocompleteDropdown> AutocompleteDropdown;
    QPointer<QWidget> ZoomIcon;  // shown while idle
    QPointer<QWidget> Loader;    // shown while a dashboard opens
    double DebounceTime = 0.4;   // real seconds without typing before the lookup goes

    // The lookup's path for a typed text (lower-cased, trimmed, percent-encoded).
    static QString LookupPath(const QString& text);

    void onValueChanged(const QString& text, bool checkDebounce);
    void ClickAutoComplete(const QString& name, int id);
    // A click on the field shows the suggestions again when there are any.
    void OnFieldClicked();

    const std::vector<OrgUser>& Suggestions() const { return orgUsersList; }
    bool IsLoadingDashboard() const { return isLoadingDashboard; }
    int LookupsSent() const { return _lookupsSent; }

protected:
    void Start() override;
    void Update() override;
    bool WantsFrames() const override { return false; }
    double WakeIn() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Task Lookup(QString query, int number);
    void ShowList(bool shown);
    void DashboardFailed();
    QPointer<InputField> input;
    double lastRequestDate = 0;
    QString lastRequest;
    bool runRequestOnDebounce = false;
    bool isLoadingDashboard = false;
    std::vector<OrgUser> orgUsersList;
    int _lookupsSent = 0;  // numbers the lookups; a reply of an older one is dropped
};
