#pragma once
// One row of a category section: its title, a separator line, a checkmark and the button
// that chooses it. Parts not set are found on the row: the first label and button, and the
// children named "Line" and "Checkmark".
#include "engine/core/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <QPointer>

class DropdownCategorySectionItem : public Behaviour {
public:
    QPointer<Label> _title;
    QPointer<QWidget> _line;
    QPointer<QWidget> _checkmark;
    QPointer<Button> SelectButton;
    int ListIndex = 0;
    int Position = -1;  // the record's place in its section (rows are reused as they scroll)

    void FindParts();
    void SetChecked(bool checked);
    bool IsChecked() const;
};
