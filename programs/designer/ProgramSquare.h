#pragma once
// One program tile of the designer's grid: the name, the creation day, and an overlay with
// the actions (details; edit and archive or restore for those who may change the program).
// The overlay shows while the pointer is over the tile and while the keyboard focus is in it,
// so Tab reaches every action: the tile takes the focus first and opens its overlay.
#include "programs/grid/ProgramGridQuery.h"
#include "ui/builder/Surface.h"
#include "ui/theme/ThemePalette.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <QPointer>

#include <functional>

class HoverTransitionButton;

class ProgramSquare : public Surface {
    Q_OBJECT
public:
    using Action = std::function<void(const ProgramPtr&)>;

    explicit ProgramSquare(QWidget* parent = nullptr);

    void Init(ProgramPtr program, bool advancedAdmin, Action showDetailsProgram, Action editProgram,
              Action deleteProgram, Action restoreProgram);
    // Hides the overlay, then runs the action when there is one.
    void HideHoverAndDoAction(const std::function<void()>& action);

    void SetPointerOver(bool over);
    bool IsOverlayShown() const;
    const ProgramPtr& Program() const { return _program; }

    QPointer<QWidget> _hoverContainer;
    QPointer<Label> _nameText, _dateText;
    QPointer<Button> _detailsButton, _editButton, _deleteRestoreButton;
    QPointer<Image> _deleteRestoreImage;
    QPointer<Label> _deleteRestoreText;
    QPointer<HoverTransitionButton> _deleteRestoreHoverColor;
    QColor _deleteColor = Palette::ProgramDelete();
    QColor _restoreColor = Palette::ProgramRestore();
    QString _deleteIcon = QStringLiteral("archive");
    QString _restoreIcon = QStringLiteral("restore");

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void FocusMoved(QWidget* now);
    void Refresh();

    ProgramPtr _program;
    QString _shownIcon;
    Action _details, _edit, _delete, _restore;
    bool _pointerOver = false;
    bool _focusInside = false;
};
