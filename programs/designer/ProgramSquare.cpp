/*
 * Shows one program as a fixed-size tile with an overlay of actions that opens on hover or
 * keyboard focus. The constructor builds the widgets and connects them once; Init then fills the
 * tile and can be called again to reuse it for another program. Pointer and focus changes each set
 * their own flag, and Refresh derives the overlay's visibility from the two. A click on an action
 * goes through HideHoverAndDoAction, which closes the overlay before calling the callback stored
 * by Init.
 */
#include "programs/designer/ProgramSquare.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/PointerHandler.h"
#include "ui/builder/Builder.h"
#include "ui/cursor/PointerCursor.h"
#include "ui/hover/HoverTransitionButton.h"
#include "ui/theme/UiIcons.h"

#include <QApplication>
#include <QFocusEvent>

namespace {
// Pointer enter and exit of the whole tile open and close its overlay.
class TileHover : public PointerHandler {
public:
    void OnPointerEnter(const PointerEventData&) override
    {
        if (ProgramSquare* tile = Tile()) tile->SetPointerOver(true);
    }
    void OnPointerExit(const PointerEventData&) override
    {
        if (ProgramSquare* tile = Tile()) tile->SetPointerOver(false);
    }
    // Only enter and exit matter here; clicks belong to the overlay's buttons.
    bool WantsPress() const override { return false; }

private:
    // Null when the host is not a ProgramSquare, which is why both callers test it.
    ProgramSquare* Tile() const { return qobject_cast<ProgramSquare*>(Host()); }
};
}

ProgramSquare::ProgramSquare(QWidget* parent) : Surface(SurfaceStyles::Panel(), parent)
{
    using namespace Builder;
    setObjectName(QStringLiteral("ProgramSquare"));
    setFixedSize(Sizes::ProgramTileWidth, Sizes::ProgramTileHeight);
    // Tab can focus the tile but a click cannot, so clicking it does not leave the overlay held
    // open by focus.
    setFocusPolicy(Qt::TabFocus);
    const auto action = [](const QString& text, QPointer<Button>& slot) {
        return PushButton(text, ButtonStyles::Secondary()).Bind(slot);
    };
    Stack{
        Column{Text({}, TextStyles::SectionTitle().WithWrap()).Name("Name").Bind(_nameText),
               Spacer(),
               Text({}, TextStyles::Caption()).Name("Date").Bind(_dateText)}
            .Margins(Insets::Tile)
            .Spacing(Space::XS),
        Card(SurfaceStyles::TileOverlay(),
             {Spacer(),
              action(QStringLiteral("Details"), _detailsButton).Name("DetailsButton"),
              Row{action(QStringLiteral("Edit"), _editButton).Name("EditButton").Stretch(1),
                  PushButton({}, ButtonStyles::Secondary())
                      .Name("DeleteRestoreButton")
                      .Stretch(1)
                      .Bind(_deleteRestoreButton)}
                  .Spacing(Space::XS),
              Spacer()})
            .Name("HoverContainer")
            .Margins(Insets::Tile)
            .Spacing(Space::XS)
            .Visible(false)
            .Bind(_hoverContainer),
    }
        .Fill(this);
    // The archive button is an icon and a word, tinted by the hover colour of what it does.
    Row{Spacer(), Picture().FixedSize(IconSize::S, IconSize::S).Bind(_deleteRestoreImage),
        Text({}, TextStyles::Label()).Bind(_deleteRestoreText), Spacer()}
        .Spacing(Space::XS)
        .Fill(_deleteRestoreButton);
    // Has to follow both Fill calls, since the button, picture and word it links exist only after
    // them.
    _deleteRestoreHoverColor = Engine::AddComponent<HoverTransitionButton>(_deleteRestoreButton);
    _deleteRestoreHoverColor->_icon = _deleteRestoreImage;
    _deleteRestoreHoverColor->_text = _deleteRestoreText;
    _deleteRestoreHoverColor->SetIconDefaultColor(Palette::Text());
    // Shown as plain text, so a title containing markup appears as typed.
    for (Label* label : {_nameText.data(), _dateText.data(), _deleteRestoreText.data()}) label->SetRichText(false);
    Engine::AddComponent<TileHover>(this);
    if (PointerCursor* cursors = PointerCursor::Instance()) cursors->AssignHoverEvent(this);

    // The three click handlers read the callback and the program at click time, so Init can
    // replace both without connecting again. A missing callback makes the click close the overlay
    // and do nothing more.
    _detailsButton->onClick.AddListener(this, [this] {
        HideHoverAndDoAction([this] {
            if (_details) _details(_program);
        });
    });
    _editButton->onClick.AddListener(this, [this] {
        HideHoverAndDoAction([this] {
            if (_edit) _edit(_program);
        });
    });
    _deleteRestoreButton->onClick.AddListener(this, [this] {
        HideHoverAndDoAction([this] {
            if (!_program) return;
            // One button serves both ways: an archived program (bDeleted) is restored, any other
            // is archived.
            const Action& act = _program->bDeleted ? _restore : _delete;
            if (act) act(_program);
        });
    });
    // Focus leaving one of the buttons sends no event to the tile itself, so the tile listens to
    // the whole application's focus changes. With `this` as context the connection ends with the
    // tile.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusMoved(now); });
}

// A null program is accepted and gives an empty title and the default look. The pointer flag is
// reset for the new content, but the focus flag is kept, so a tile that holds the focus stays open
// after a refill.
void ProgramSquare::Init(ProgramPtr program, bool advancedAdmin, Action showDetailsProgram, Action editProgram,
                         Action deleteProgram, Action restoreProgram)
{
    _program = std::move(program);
    _details = std::move(showDetailsProgram);
    _edit = std::move(editProgram);
    _delete = std::move(deleteProgram);
    _restore = std::move(restoreProgram);
    _pointerOver = false;
    const ProgramTileLook look = _program ? TileLook(*_program, advancedAdmin) : ProgramTileLook{};
    _nameText->SetText(_program ? _program->sTitle : QString());
    _dateText->SetText(look.dateText);
    _editButton->setVisible(look.showEdit);
    _deleteRestoreButton->setVisible(look.showArchive);
    // Pooled tiles keep their icon while what the button does stays the same.
    const QString icon = look.restore ? _restoreIcon : _deleteIcon;
    if (icon != _shownIcon) {
        _deleteRestoreImage->SetSvg(UiIcons::Path(icon));
        _shownIcon = icon;
    }
    _deleteRestoreText->SetText(look.restore ? QStringLiteral("Restore") : QStringLiteral("Archive"));
    _deleteRestoreHoverColor->SetIconHoverColor(look.restore ? _restoreColor : _deleteColor);
    Refresh();
}

// Both flags are cleared before the focus is dropped: clearFocus() triggers FocusMoved(nullptr),
// which then finds nothing changed and returns. The action runs last, when the tile is already
// closed. With the pointer still over the tile, the overlay stays shut until the pointer enters
// again or focus arrives.
void ProgramSquare::HideHoverAndDoAction(const std::function<void()>& action)
{
    _pointerOver = false;
    _focusInside = false;
    // Hiding the focused action would hand Qt's focus to the next tile, opening its overlay.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
    _hoverContainer->setVisible(false);
    if (action) action();
}

void ProgramSquare::SetPointerOver(bool over)
{
    _pointerOver = over;
    Refresh();
}

// Asks relative to the tile, so the answer holds even while the page around it is hidden.
bool ProgramSquare::IsOverlayShown() const { return _hoverContainer->isVisibleTo(this); }

void ProgramSquare::focusInEvent(QFocusEvent* event)
{
    Surface::focusInEvent(event);
    // Set and applied before the buttons are looked at below, because they count as visible only
    // once the overlay is open.
    _focusInside = true;
    Refresh();
    // Coming back with Shift+Tab lands on the last action, so every action stays reachable.
    if (event->reason() == Qt::BacktabFocusReason) {
        // Runs from last to first and stops at the first visible button. Where edit and archive
        // are both hidden, that is Details.
        for (Button* button : {_deleteRestoreButton.data(), _editButton.data(), _detailsButton.data()})
            if (button->isVisibleTo(this)) {
                button->setFocus(Qt::BacktabFocusReason);
                break;
            }
    }
}

void ProgramSquare::FocusMoved(QWidget* now)
{
    // isAncestorOf() is false for the widget itself, hence the separate test for the tile. A null
    // `now`, as when the application loses focus, counts as outside.
    const bool inside = now && (now == this || isAncestorOf(now));
    // Every tile hears every focus change; this leaves only those whose state flips to do any
    // work.
    if (inside == _focusInside) return;
    _focusInside = inside;
    Refresh();
}

// Either reason is enough: if the pointer leaves while Edit has the focus, false || true keeps the
// overlay open.
void ProgramSquare::Refresh() { _hoverContainer->setVisible(_pointerOver || _focusInside); }
