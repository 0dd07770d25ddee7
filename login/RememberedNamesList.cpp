/*
 * Shows a list of names in a floating panel under an anchor field and reports clicks through
 * events. The layer, the panel and the click-catching blocker are built on the first Show and
 * reused; Hide merely conceals them. Show passes its names to Refill, which fills the pooled rows
 * and lets Place size the panel. Choosing a name raises onChoose and does not close the list: that
 * is up to the listener.
 */
#include "login/RememberedNamesList.h"

#include "engine/core/EngineObject.h"
#include "engine/widgets/Blocker.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Palette.h"
#include "engine/widgets/ScrollView.h"
#include "ui/builder/Builder.h"
#include "ui/theme/ThemePalette.h"

#include <algorithm>

namespace {
constexpr int kLayerOrder = 25000;
constexpr int kRowHeight = 38;
constexpr int kMostRowsShown = 6;  // more scroll, so the list stays clear of the sign-in button
constexpr int kPanelPadding = 4;
constexpr int kWindowMargin = 12;

// The button is 34 pixels high in a row of 38, which leaves room for the row's margins.
ButtonStyle NameStyle()
{
    ButtonStyle s = ButtonStyles::Ghost();
    s.fg = Palette::Text();
    s.bold = false;
    s.height = kRowHeight - 4;
    s.padding = QMargins(10, 0, 10, 0);
    s.radius = 6;
    s.textAlign = Qt::AlignLeft;
    return s;
}

ButtonStyle RemoveStyle()
{
    ButtonStyle s = ButtonStyles::Ghost();
    s.fg = Palette::TextMuted();
    s.bgOver = Palette::DangerSoft();
    s.height = 28;
    s.padding = QMargins(8, 0, 8, 0);
    s.radius = 14;
    s.fontPixelSize = 16;
    return s;
}
}

RememberedNamesList::RememberedNamesList(QWidget* layerParent, QWidget* anchor)
    : _layerParent(layerParent),
      _anchor(anchor)
{}

// Either widget may already be gone with its parent, which clears the QPointer. deleteLater waits
// for the event loop, so a click handler still running in one of them can finish first.
RememberedNamesList::~RememberedNamesList()
{
    if (_blocker) _blocker->deleteLater();
    if (_layer) _layer->deleteLater();
}

// _open alone is not enough: it stays true when the layer is destroyed together with its parent.
bool RememberedNamesList::IsOpen() const { return _open && _layer; }

Builder::Item RememberedNamesList::RowItem(NameRow& row)
{
    using namespace Builder;
    // The row reads its name from the button at click time, so pooled rows stay right.
    return Row{PushButton({}, NameStyle())
                   .Name(QStringLiteral("RememberedName"))
                   .Policy(QSizePolicy::Expanding, QSizePolicy::Fixed)
                   .Stretch(1)
                   .With([this](::Button* name) {
                       // The raw pointer is enough here, because the listener belongs to the very
                       // button it points to.
                       name->onClick.AddListener([this, name] { onChoose.Invoke(name->Text()); });
                   })
                   .Bind(row.name),
               PushButton(QStringLiteral("\u00D7"), RemoveStyle())
                   .Name(QStringLiteral("RemoveRememberedName"))
                   .With([this, name = row.name](::Button* remove) {
                       remove->setToolTip(QStringLiteral("Forget this sign-in"));
                       remove->onClick.AddListener([this, name] {
                           if (name) onRemove.Invoke(name->Text());
                       });
                   })}
        .Margins(Space::XXS)
        .Spacing(Space::XXS)
        .FixedHeight(kRowHeight);
}

void RememberedNamesList::Show(const QStringList& names)
{
    if (!_layerParent || !_anchor) return;
    if (!_layer) {
        _layer = new Canvas(_layerParent, kLayerOrder);
        _layer->setObjectName("RememberedNamesLayer");
        using namespace Builder;
        _panel = Card(SurfaceStyles::Menu(),
                      {Builder::Scroll{List<NameRow>(_rows, [this](NameRow& row) { return RowItem(row); }), Spacer()}
                           .Margins(Insets::None)
                           .Spacing(Space::None)
                           .Name(QStringLiteral("RememberedNamesScroll"))
                           .Bind(_scroll)})
                     .Margins(kPanelPadding)
                     .Spacing(Space::None)
                     .Name(QStringLiteral("RememberedNamesPanel"))
                     .Make(_layer);
        _blocker = Blocker::CreateBelow(_layer);
        if (_blocker) {
            // One click outside closes the list and still presses the field or button it hit.
            _blocker->SetLetControlsThrough(true);
            _blocker->onClick.AddListener([this] { Hide(); });
        }
    }
    // The blocker is raised first and the layer after it. In the reverse order the blocker would
    // lie over the rows and take their clicks.
    if (_blocker) {
        _blocker->show();
        _blocker->raise();
    }
    _layer->show();
    _layer->raise();
    _open = true;
    Canvas::Restack(_layerParent);
    Refill(names);
    if (_scroll) _scroll->SetVerticalNormalizedPosition(1.0f);  // from the first name
}

// Before the first Show there is no layer, and the names are dropped rather than kept for later.
// _names has to be set before Place, which takes the row count from it.
void RememberedNamesList::Refill(const QStringList& names)
{
    if (!_layer) return;
    _names = names;
    _rows.Fill(names, [](NameRow& row, const QString& name) { row.name->SetText(name); });
    Place();
}

void RememberedNamesList::Place()
{
    if (!_panel || !_anchor || !_layer) return;
    // mapTo and mapFrom need an ancestor of the widget, and neither the anchor nor the layer need
    // be one of the other. The position therefore goes through their common window.
    const QPoint below = _anchor->mapTo(_layer->window(), QPoint(0, _anchor->height() + 4));
    const QPoint at = _layer->mapFrom(_layer->window(), below);
    // At most a few rows high, and never past the bottom of the window; the rest scrolls.
    const int room = _layer->height() - at.y() - kWindowMargin;
    const int rowsHigh = std::min(int(_names.size()), kMostRowsShown);
    // With ample room, three names give 3 * 38 + 8 = 122 pixels, and ten names stop at six rows, 6
    // * 38 + 8 = 236. One row is the least: with a room of 20 the height is still 38 + 8 = 46.
    const int height =
        _names.isEmpty()
            ? 0
            : std::max(kRowHeight, std::min(rowsHigh * kRowHeight, room - 2 * kPanelPadding)) + 2 * kPanelPadding;
    _panel->setGeometry(at.x(), at.y(), _anchor->width(), height);
    _panel->setVisible(!_names.isEmpty());
}

void RememberedNamesList::Hide()
{
    _open = false;
    if (_layer) _layer->hide();
    if (_blocker) _blocker->hide();
}
