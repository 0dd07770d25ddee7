#include "engine/widgets/Dropdown.h"

#include "engine/core/WhileAlive.h"
#include "engine/widgets/Blocker.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/LayoutUtility.h"
#include "engine/widgets/ListContainer.h"
#include "engine/widgets/ListWindow.h"
#include "engine/widgets/Palette.h"
#include "engine/widgets/ScrollView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {
// One row of the open list, showing whichever option the list's window gives it.
class DropdownItem : public Selectable {
public:
    DropdownItem(std::function<void(int)> pick, QWidget* parent) : Selectable(parent), _pick(std::move(pick))
    {
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("Item"));
    }
    void Show(const Dropdown::OptionData& option, int index, bool current)
    {
        _text = option.text;
        _image = option.image;
        _index = index;
        _current = current;
        setCursor(option.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
        SetInteractable(option.enabled);
        update();
    }
    QSize sizeHint() const override
    {
        return QSize(QFontMetrics(font()).horizontalAdvance(_text) + 40 + ImageWidth(), 32);
    }

protected:
    int ImageWidth() const { return _image.isNull() ? 0 : 26; }
    void OnPointerClick() override
    {
        if (_pick) _pick(_index);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const State s = CurrentState();
        const bool greyed = s == State::Disabled;
        if (!greyed && (s == State::Highlighted || s == State::Pressed || _current)) {
            p.setPen(Qt::NoPen);
            p.setBrush(s == State::Pressed ? Palette::AccentSoft().darker(105) : Palette::AccentSoft());
            p.drawRoundedRect(QRectF(rect()).adjusted(0, 1, 0, -1), 6, 6);
        }
        if (greyed) p.setOpacity(0.45);
        int left = 12;
        if (!_image.isNull()) {
            const QSize box(18, 18);
            const QSize fit = _image.size().scaled(box, Qt::KeepAspectRatio);
            p.drawPixmap(QRect(QPoint(left + (box.width() - fit.width()) / 2, (height() - fit.height()) / 2), fit),
                         _image);
            left += ImageWidth();
        }
        p.setPen(greyed ? Palette::TextMuted() : _current ? Palette::Accent() : Palette::Text());
        const QRect r = rect().adjusted(left, 0, -28, 0);
        p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetrics(font()).elidedText(_text, Qt::ElideRight, r.width()));
        if (_current) {
            QPainterPath check;
            const QPointF o(width() - 22, height() / 2.0);
            check.moveTo(o + QPointF(-4, 0));
            check.lineTo(o + QPointF(-1, 3));
            check.lineTo(o + QPointF(5, -4));
            p.setPen(QPen(Palette::Accent(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(check);
        }
    }

private:
    QString _text;
    QPixmap _image;
    int _index = -1;
    bool _current = false;
    std::function<void(int)> _pick;
};

// The open list's pooled rows, going with the list's content.
class ListRows : public QObject {
public:
    ListRows(QWidget* content, ListContainer::RowFactory factory)
        : QObject(content),
          pool(content, std::move(factory))
    {}
    ListContainer pool;
};

class ListPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const PanelStyle& s = Styles::Panel();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 3; i >= 1; --i) {  // a soft shadow
            QColor c = s.shadow;
            c.setAlpha(s.shadow.alpha() / (i + 1));
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRoundedRect(QRectF(rect()).adjusted(4 - i, 5 - i, i - 4, i - 3), s.radius + i, s.radius + i);
        }
        p.setPen(QPen(s.border, 1));
        p.setBrush(s.bg);
        p.drawRoundedRect(QRectF(rect()).adjusted(4.5, 2.5, -4.5, -6.5), s.radius, s.radius);
    }
};
}

Dropdown::Dropdown(QWidget* parent) : Selectable(parent)
{
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setPixelSize(Styles::Field().fontPixelSize);
    setFont(f);
}

Dropdown::~Dropdown()
{
    // Hidden now, deleted later: a change listener may destroy the dropdown from inside a
    // click of its own list, whose row is still running its handler.
    Hide();
}

void Dropdown::AddOptions(const QStringList& texts)
{
    for (const QString& t : texts) _options.push_back({t, {}, true});
    OptionsChanged();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options)
{
    _options.insert(_options.end(), options.begin(), options.end());
    OptionsChanged();
}

void Dropdown::ClearOptions()
{
    _options.clear();
    _value = 0;
    OptionsChanged();
}

void Dropdown::RemoveOption(int index)
{
    if (index < 0 || index >= int(_options.size())) return;
    _options.erase(_options.begin() + index);
    if (_value >= index && _value > 0) --_value;
    _value = _options.empty() ? 0 : std::min(_value, int(_options.size()) - 1);
    OptionsChanged();
    Rebuild();
}

void Dropdown::SetOptionText(int index, const QString& text)
{
    if (index < 0 || index >= int(_options.size()) || _options[index].text == text) return;
    _options[index].text = text;
    OptionsChanged();
    Rebuild();
}

void Dropdown::SetOptionEnabled(int index, bool enabled)
{
    if (index < 0 || index >= int(_options.size()) || _options[index].enabled == enabled) return;
    _options[index].enabled = enabled;
    Rebuild();
}

bool Dropdown::IsOptionEnabled(int index) const
{
    return index >= 0 && index < int(_options.size()) && _options[index].enabled;
}

void Dropdown::Rebuild()
{
    if (!IsExpanded()) return;
    Hide();
    Show();
}

void Dropdown::Step(int direction)
{
    for (int i = _value + direction; i >= 0 && i < int(_options.size()); i += direction)
        if (_options[i].enabled) return SetValue(i);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

bool Dropdown::Set(int index, bool notify)
{
    index = _options.empty() ? 0 : std::clamp(index, 0, int(_options.size()) - 1);
    if (index == _value) return true;
    _value = index;
    RefreshShownValue();
    return !notify || onValueChanged.Invoke(index);
}

void Dropdown::RefreshShownValue()
{
    updateGeometry();
    update();
}

QString Dropdown::CaptionText() const
{
    return _value >= 0 && _value < int(_options.size()) ? _options[_value].text : QString();
}

void Dropdown::SetSortOrder(int order) { _sortOrder = order; }
void Dropdown::SetMaxListHeight(int px) { _maxListHeight = std::max(40, px); }

bool Dropdown::IsExpanded() const { return _listCanvas && !_listCanvas->isHidden(); }

QWidget* Dropdown::ListPanel() const
{
    if (!_listCanvas) return nullptr;
    return _listCanvas->findChild<QWidget*>(QStringLiteral("DropdownList"), Qt::FindDirectChildrenOnly);
}

void Dropdown::Show()
{
    if (IsExpanded() || !IsInteractable()) return;
    QWidget* host = window();
    if (!host || host == this) return;
    Hide();
    if (!onBeforeShow.Invoke() || IsExpanded()) return;

    // The list floats on its own canvas over the whole window; the blocker sits just below.
    _listCanvas = new Canvas(host, _sortOrder);
    _listCanvas->setObjectName(QStringLiteral("DropdownListCanvas"));
    _blocker = Blocker::CreateBelow(_listCanvas);
    _blocker->onClick.AddListener(this, [this] { Hide(); });

    auto* panel = new ::ListPanel(_listCanvas);
    panel->setObjectName(QStringLiteral("DropdownList"));
    auto* outer = new LayoutGroup(LayoutGroup::Direction::Vertical, panel);
    outer->SetPadding(QMargins(4 + 4, 2 + 4, 4 + 4, 6 + 4));
    auto* scroll = new ScrollView(panel);
    outer->addWidget(scroll);
    LayoutGroup::SetFlexible(scroll, true, true);
    outer->SetChildForceExpand(true, true);
    // Only the rows in sight of the list exist; a list of thousands opens as fast as a short one.
    auto* content = new QWidget;
    scroll->SetContent(content);
    constexpr int rowSpacing = 1;
    auto* rows = new ListRows(content, [this](QWidget* parent) -> QWidget* {
        auto* item = new DropdownItem(WhileAlive(this, [this](int i) {
                                          if (Set(i, true)) Hide();
                                      }),
                                      parent);
        item->setFont(font());
        return item;
    });
    // The rows show the options as they were on opening: any change of them reopens the list.
    const auto shown = std::make_shared<const std::vector<OptionData>>(_options);
    QPointer<ListRows> weakRows = rows;
    auto* window = new ListWindow(
        content, rows->pool,
        [shown, weakRows, current = _value](int slot, int index) {
            if (!weakRows || index < 0 || index >= int(shown->size())) return false;
            auto* item = static_cast<DropdownItem*>(weakRows->pool.Prepare(slot));
            if (!item) return false;
            item->Show((*shown)[std::size_t(index)], index, index == current);
            weakRows->pool.Show(slot);
            return true;
        },
        rowSpacing);
    window->SetCount(int(shown->size()));

    const int count = int(shown->size());
    const int rowsHeight = count > 0 ? count * (window->Stride()) - rowSpacing : 0;
    const int listHeight = std::min(_maxListHeight, rowsHeight + 20);
    const QPoint below = mapTo(host, QPoint(0, height() + 2));
    QRect geometry(below.x() - 4, below.y() - 2, width() + 8, listHeight);
    if (geometry.bottom() > host->height()) {  // flip above when it would leave the window
        const QPoint above = mapTo(host, QPoint(0, -listHeight - 2));
        geometry.moveTop(std::max(0, above.y() + 4));
    }
    panel->setGeometry(geometry);
    panel->show();
    _listCanvas->show();
    LayoutUtility::ForceRebuildLayoutImmediate(panel);  // rows are clickable at once
    update();
}

void Dropdown::Hide()
{
    // Deleted later: Hide usually runs inside a click of the list or the blocker.
    if (_blocker) {
        _blocker->hide();
        _blocker->deleteLater();
    }
    if (_listCanvas) {
        _listCanvas->hide();
        _listCanvas->deleteLater();
    }
    _blocker = nullptr;
    _listCanvas = nullptr;
    update();
}

namespace {
// The widest option text. Shaping every text costs a list of thousands of options several
// milliseconds, so each text is first estimated from the advances of its characters (the
// shaped width differs by kerning, a pixel or two), and only the widest estimates are shaped.
int WidestText(const std::vector<Dropdown::OptionData>& options, const QFontMetrics& metrics)
{
    constexpr std::size_t shaped = 16;
    std::vector<std::pair<int, std::size_t>> estimates;  // width, option
    estimates.reserve(options.size());
    std::array<int, 256> latin;
    latin.fill(-1);
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options.size() <= shaped) {
            estimates.emplace_back(0, i);
            continue;
        }
        int width = 0;
        for (const QChar c : options[i].text) {
            const ushort code = c.unicode();
            if (code >= latin.size()) {
                width += metrics.horizontalAdvance(c);
                continue;
            }
            if (latin[code] < 0) latin[code] = metrics.horizontalAdvance(c);
            width += latin[code];
        }
        estimates.emplace_back(width, i);
    }
    const std::size_t kept = std::min(shaped, estimates.size());
    std::partial_sort(estimates.begin(), estimates.begin() + std::ptrdiff_t(kept), estimates.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    int widest = 0;
    for (std::size_t i = 0; i < kept; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(options[estimates[i].second].text));
    return widest;
}
}

void Dropdown::OptionsChanged()
{
    _widest = -1;
    RefreshShownValue();
}

void Dropdown::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) OptionsChanged();
    Selectable::changeEvent(event);
}

QSize Dropdown::sizeHint() const
{
    // Measured once per change of the options: a layout asks often, and shaping thousands of
    // option texts each time cost a long list's form its frame.
    if (_widest < 0) _widest = WidestText(_options, QFontMetrics(font()));
    return QSize(std::max(160, _widest + 52), Styles::Field().height);
}

void Dropdown::paintEvent(QPaintEvent*)
{
    const FieldStyle& s = Styles::Field();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!IsInteractable()) p.setOpacity(0.55);
    const bool hot = IsExpanded() || CurrentState() == State::Highlighted || CurrentState() == State::Pressed;
    p.setPen(QPen(IsExpanded() ? s.borderFocused : hot ? s.border.darker(115) : s.border, 1));
    p.setBrush(s.bg);
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), s.radius, s.radius);
    p.setPen(s.fg);
    QRect text = rect().adjusted(s.padding.left() + 2, 0, -34, 0);
    if (_value >= 0 && _value < int(_options.size()) && !_options[_value].image.isNull()) {
        const QPixmap& image = _options[_value].image;
        const QSize fit = image.size().scaled(QSize(18, 18), Qt::KeepAspectRatio);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRect(QPoint(text.left(), (height() - fit.height()) / 2), fit), image);
        text.setLeft(text.left() + 26);
    }
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(font()).elidedText(CaptionText(), Qt::ElideRight, text.width()));
    PaintChevron(p, QPointF(width() - 18, height() / 2.0), IsExpanded(), s.placeholder);
}

void Dropdown::PaintChevron(QPainter& p, QPointF centre, bool up, const QColor& color)
{
    const qreal d = up ? -1 : 1;
    QPainterPath chevron;
    chevron.moveTo(centre + QPointF(-4, -2 * d));
    chevron.lineTo(centre + QPointF(0, 2 * d));
    chevron.lineTo(centre + QPointF(4, -2 * d));
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(chevron);
}

void Dropdown::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape && IsExpanded()) Hide();
    else if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && IsInteractable())
        IsExpanded() ? Hide() : Show();
    else if (key == Qt::Key_Down && !IsExpanded()) Step(1);
    else if (key == Qt::Key_Up && !IsExpanded()) Step(-1);
    else return Selectable::keyPressEvent(event);
    event->accept();
}

void Dropdown::OnPointerClick()
{
    if (IsExpanded()) Hide();
    else Show();
}
