#pragma once
// The organisation settings page: the name and the defaults that new members receive, and
// whether the organisation takes part in the leaderboard. Showing the page fills it from the
// organisation record (unsaved edits go); saving checks every field, marks each invalid one,
// and on success keeps the values in the cached record and shows the name in the menu.
#include "admin/settings/OrgInfoFormView.h"
#include "admin/settings/OrgSettingsStore.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "records/OrgRecords.h"

#include <QColor>
#include <QLocale>
#include <optional>
#include <vector>

class OrgInfoForm : public Behaviour {
    Q_OBJECT
public:
    static inline const QString SavedText = QStringLiteral("Your organization's preferences have been updated");
    static inline const QString NameErrorText = QStringLiteral("The organization name should contain more than 3 characters");
    static inline const QString ProgramErrorText = QStringLiteral("Please select a default program");
    static inline const QString GroupErrorText = QStringLiteral("Please select a default group");
    static inline const QString TargetErrorText = QStringLiteral("Default target needs to be 1 or higher");
    static inline const QString ThresholdErrorText = QStringLiteral("Default threshold needs to be between 0.5 and 5");
    static inline const QString TrialDurationErrorText = QStringLiteral("Default trial duration needs to be 1 or higher");

    explicit OrgInfoForm(OrgInfoFormView built) : view(std::move(built)) {}
    const OrgInfoFormView view;
    QColor ErrorColor = Palette::FieldError();

    void ResetFields();
    void SubmitForm();
    // Both picture frames' choice: the picture is shown once the hub has taken it.
    void ProfilePictureSelected(const QString& path, const QByteArray& bytes);
    // The texts as typed, parsed as the checks parse them (the threshold in `culture`).
    static std::optional<int> WholeNumber(const QString& text);
    static std::optional<float> Threshold(const QString& text, const QLocale& culture = QLocale());

    const std::vector<OrgInfoProgram>& Programs() const { return listPrograms; }
    const std::vector<OrgInfoGroup>& Groups() const { return listGroups; }
    bool IsSaving() const { return _saving; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Task Save(SavedOrgSettings settings);
    Task SavePicture(QString path, QByteArray bytes);
    void RemoveOutlines();
    std::vector<OrgInfoProgram> listPrograms;
    std::vector<OrgInfoGroup> listGroups;
    bool _saving = false;
};
