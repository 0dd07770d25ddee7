#pragma once
// Step 0 of the pre-session wizard: the session modes the next session offers (one shown by
// name, several as rows of one radio group), the target count and trial seconds of the chosen
// mode in two figure circles (greyed until a mode is chosen), and, when a dual-task page
// exists, a second column of dual tasks with "None" first.
#include "engine/core/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "records/EAD.h"
#include "ui/builder/List.h"
#include "ui/tooltips/TooltipHoverItem.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class PreTrainingExerciseSelect;
class RadioGroupFadeItem;

// One offered session mode, with the targets and seconds resolved for the trainee.
struct PreTrainingVXeItem {
    QString Instance, Name, Description, MediaURL;
    int Targets = 0;
    float Seconds = 0;
};

// One row of the dual-task column.
struct DTItem {
    QString Text, Desc;
};

// A row of either column: the toggle holds its "Label" and the "InfoHover" tooltip's icon.
struct ChoiceRow {
    QPointer<Toggle> toggle;
    QPointer<Label> label;
    QPointer<Image> info;
    QPointer<TooltipHoverItem> infoHover;
};

struct PreTrainingExerciseSelectView {
    QPointer<QWidget> root;
    QPointer<Label> _sessionTitleSingle, _sessionTitleMultiple, _sessionNameSingle;
    QPointer<Image> _sessionSingleInfo;
    QPointer<TooltipHoverItem> _sessionSingleInfoHover;
    QPointer<QWidget> _sessionRadioGroup;
    mutable ListRows<ChoiceRow> _sessionRows;  // filled by the controller, which holds the view const
    QPointer<ToggleGroup> _sessionGroup;
    QPointer<Label> _targetsTitle, _secondsTitle, _targetsNumber, _secondsNumber;
    QPointer<QWidget> _circleTargets, _circleTargetsUnselected, _circleSeconds, _circleSecondsUnselected;
    QPointer<QWidget> _dtColumn, _dtSeparator, _dtRadioGroup;
    mutable ListRows<ChoiceRow> _dtRows;
    QPointer<ToggleGroup> _dtGroup;
    QPointer<RadioGroupFadeItem> _sessionFade, _dtFade;

    static PreTrainingExerciseSelect* Create(QWidget* parent);
};

class PreTrainingExerciseSelect : public Behaviour {
    Q_OBJECT
public:
    using OnChoice = std::function<void(int index, bool isOn)>;
    using OnRow = std::function<void(int row)>;

    explicit PreTrainingExerciseSelect(PreTrainingExerciseSelectView built);
    const PreTrainingExerciseSelectView view;
    QColor _titleColorEnabled, _titleColorDisabled;

    void Init(const std::vector<PreTrainingVXeItem>& modes, const QString& selectedInstance,
              const std::optional<EADItem>& dualTaskPage, OnChoice onChoice);
    void SetTargetsSecondsEnabled(bool enabled, int targets = 0, float seconds = 0);
    // Rows "None", then one per option; the row `selectedIndex` turned on (reported last).
    void PopulateDualTaskItems(const std::vector<DTItem>& options, OnRow onRow, int selectedIndex);
    void HideDualTaskColumn();

    // The step's controls in their Tab order: the mode rows, then the dual-task rows.
    std::vector<Selectable*> Selectables() const;

    inline static const QString NoneText = QStringLiteral("None");
    inline static const QString NoneDescription = QStringLiteral("There will be no dual tasks");
};
